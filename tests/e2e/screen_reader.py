# SPDX-License-Identifier: GPL-3.0-or-later
"""The desktop's screen reader (Orca) on a VirtualScreen, for scenarios that check what a blind player hears.

    with VirtualScreen() as screen, ScreenReader(screen) as reader:
        game = screen.start(path)            # the game joins the accessibility bus of the screen
        game.key("F2")
        reader.wait_for_speech("the first grid", "Mot de 5 lettres")

Everything runs on the screen's display and in its scratch folder: a private D-Bus session bus, the
accessibility (AT-SPI) bus, speech-dispatcher speaking with espeak-ng into ALSA's null device (with no sound
card it would block the screen reader), a French locale built for the run, and Orca writing its debug log
through a pseudo-terminal, so each of its lines arrives at once. What Orca says is on the log's
"SPEECH OUTPUT: '...'" lines."""
import os
import re
import shutil
import subprocess
import time

from harness import Failure, _die_with_parent, wait_until

ORCA = shutil.which("orca")
BUS_LAUNCHER = "/usr/libexec/at-spi-bus-launcher"
# "SPEECH OUTPUT: 'text'", then the voice's settings when it has any ("{'established': False}"); a text may
# run over several lines (the pseudo-terminal ends them with \r\n).
SPEECH_LINE = re.compile(r"SPEECH OUTPUT: '(.*?)'[ \t]*(?:\{[^\n]*\})?[ \t\r]*$", re.S | re.M)
LOCALE = "fr_FR.UTF-8"


def missing_tools():
    """What this machine lacks to run the screen reader (empty when nothing is missing)."""
    needed = {"orca": ORCA, "speech-dispatcher": shutil.which("speech-dispatcher"),
              "espeak-ng": shutil.which("espeak-ng"), "dbus-daemon": shutil.which("dbus-daemon"),
              "script": shutil.which("script"), "localedef": shutil.which("localedef"),
              BUS_LAUNCHER: BUS_LAUNCHER if os.path.exists(BUS_LAUNCHER) else None,
              "the fr_FR locale source": "/usr/share/i18n/locales/fr_FR"
              if os.path.exists("/usr/share/i18n/locales/fr_FR") else None}
    return [name for name, found in needed.items() if not found]


class ScreenReader:
    def __init__(self, screen):
        self.screen = screen
        self.processes = []
        self.read = 0  # how many utterances the scenario has looked at
        self._utterances = []
        self._parsed_to = 0

    def __enter__(self):
        try:
            return self._begin()
        except BaseException:
            self.__exit__()
            raise

    def _begin(self):
        scratch = self.screen.scratch
        self.log = os.path.join(scratch, "orca.log")
        env = self.screen.env
        home = os.path.join(scratch, "home")
        os.makedirs(home)
        env["HOME"] = home
        # The screen reader's own words (role names, "bouton"...) in French, as a French player hears them.
        locales = os.path.join(scratch, "locale")
        os.makedirs(locales)
        subprocess.run(["localedef", "-i", "fr_FR", "-f", "UTF-8", os.path.join(locales, LOCALE)], check=True,
                       capture_output=True, timeout=120)
        env.update(LOCPATH=locales, LANG=LOCALE, LANGUAGE="fr", LC_ALL=LOCALE)

        # A private session bus; the screen reader and the game find the accessibility bus through it.
        read_end, write_end = os.pipe()
        self._start(["dbus-daemon", "--session", "--nofork", f"--print-address={write_end}"], pass_fds=(write_end,))
        os.close(write_end)
        with os.fdopen(read_end) as answer:
            address = answer.readline().strip()
        if not address:
            raise Failure("the session bus did not start")
        env["DBUS_SESSION_BUS_ADDRESS"] = address
        self._start([BUS_LAUNCHER, "--launch-immediately"])

        # speech-dispatcher with espeak-ng, its sound into ALSA's null device.
        speechd = os.path.join(env["XDG_CONFIG_HOME"], "speech-dispatcher")
        os.makedirs(speechd)
        with open(os.path.join(speechd, "speechd.conf"), "w", encoding="utf-8") as conf:
            conf.write('AudioOutputMethod "alsa"\nDefaultModule espeak-ng\nDefaultLanguage "fr"\n'
                       'LogLevel 1\n')
        with open(os.path.join(home, ".asoundrc"), "w", encoding="utf-8") as alsa:
            alsa.write("pcm.!default { type null }\nctl.!default { type hw card 0 }\n")
        self._start(["speech-dispatcher", "--run-single", "--timeout", "0"])

        self.orca = self._start(["script", "-qfc", "orca --replace --debug-file=/dev/tty", self.log],
                                stdin=subprocess.DEVNULL)
        # Orca says it is on ("Lecteur d'écran activé") once it listens.
        self.wait_for_speech("the screen reader started", timeout=60)
        return self

    def __exit__(self, *_):
        kept = os.environ.get("PELDO_ORCA_LOG")
        if kept and os.path.exists(self.log):
            shutil.copy(self.log, kept)
        for process in reversed(self.processes):
            if process.poll() is None:
                process.terminate()
                try:
                    process.wait(5)
                except subprocess.TimeoutExpired:
                    process.kill()
                    process.wait()

    def _start(self, command, **options):
        process = subprocess.Popen(command, env=self.screen.env, stdout=subprocess.DEVNULL,
                                   stderr=subprocess.DEVNULL, preexec_fn=_die_with_parent, **options)
        self.processes.append(process)
        return process

    def spoken(self):
        """Every utterance Orca has spoken so far, in order."""
        if os.path.exists(self.log):
            # Read on from the end of the last utterance found (the log grows to megabytes in a game).
            with open(self.log, "rb") as log:
                log.seek(self._parsed_to)
                text = log.read().decode("utf-8", errors="replace")
            end = 0
            for match in SPEECH_LINE.finditer(text):
                self._utterances.append(" ".join(match.group(1).split()))
                end = match.end()
            self._parsed_to += len(text[:end].encode("utf-8", errors="replace"))
        return list(self._utterances)

    def new_speech(self):
        """What Orca said since the scenario last looked, and marks it as heard."""
        lines = self.spoken()
        fresh = lines[self.read:]
        self.read = len(lines)
        return fresh

    def wait_for_speech(self, what, *texts, timeout=20.0):
        """Waits until Orca, since the last look, has said everything in `texts` (each within some utterance; any
        speech when none is given); gives everything said meanwhile, and marks it as heard."""
        def probe():
            fresh = self.spoken()[self.read:]
            heard = " | ".join(fresh)
            return fresh if fresh and all(text in heard for text in texts) else None

        try:
            fresh = wait_until(f"{what}: Orca says {list(texts)}", probe, timeout)
        except Failure:
            raise Failure(f"{what}: Orca did not say {list(texts)}; it said {self.spoken()[self.read:]}") from None
        self.read += len(fresh)
        return fresh

    def quiet(self, seconds=1.0):
        """Waits until Orca has said nothing new for `seconds`; gives what it said meanwhile, marked as heard."""
        count = len(self.spoken())
        still = time.monotonic()
        while time.monotonic() - still < seconds:
            time.sleep(0.1)
            now = len(self.spoken())
            if now != count:
                count, still = now, time.monotonic()
        return self.new_speech()
