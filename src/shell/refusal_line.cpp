// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/refusal_line.h"

#include "engine/engine.h"
#include "widgets/shadow_label.h"

namespace peldo {

QString refusalText(Refusal refusal, const QByteArray& letters, char firstLetter, bool addingAllowed)
{
    // The proposal's letters lose their surrounding blanks and are framed in French quotation
    // marks, as in « PLAGE ».
    const QString word = QStringLiteral("« ") + QString::fromLatin1(letters).trimmed() + QStringLiteral(" »");
    switch (refusal) {
    case Refusal::None: return {};
    case Refusal::NotInDictionary:
        // When adding is already allowed, the hint on how to allow it is left out.
        if (addingAllowed)
            return word + QStringLiteral(" n'est pas dans le dictionnaire.");
        return word + QStringLiteral(" n'est pas dans le dictionnaire. Pour l'ajouter, cochez « Permettre ajout de "
                                     "mots pendant le jeu » dans Dictionnaire.");
    case Refusal::WrongFirstLetter:
        // For example, PLAGE refused with E given yields "« PLAGE » refusé : le mot doit commencer
        // par E."
        return word + QStringLiteral(" refusé : le mot doit commencer par ") + QLatin1Char(firstLetter) +
               QLatin1Char('.');
    case Refusal::TimeRanOut: return QStringLiteral("Temps écoulé : l'essai est perdu.");
    }
    // Reached only by a Refusal value that none of the cases names, which gives no text.
    return {};
}

RefusalLine::RefusalLine(Engine& engine, ShadowLabel& line, std::function<bool()> addingAllowed)
    : m_engine(engine), m_line(line), m_addingAllowed(std::move(addingAllowed))
{
    // Listens for its whole lifetime; the destructor removes the same pointer.
    m_engine.addListener(this);
}

RefusalLine::~RefusalLine() { m_engine.removeListener(this); }

void RefusalLine::gameEvent(const GameEvent& event)
{
    switch (event.kind) {
    case GameEventKind::GridStarted:
        // The given letter is kept from the grid's start because the RowSubmitted event that needs
        // it does not carry it; a grid with nothing given keeps 0.
        m_firstLetter = event.given.isEmpty() ? 0 : event.given.at(0);
        hide();
        break;
    case GameEventKind::RowSubmitted:
        if (event.refusal == Refusal::None)
            hide();
        else
            show(refusalText(event.refusal, event.letters, m_firstLetter, m_addingAllowed && m_addingAllowed()));
        break;
    case GameEventKind::GameStarted:
    case GameEventKind::GameEnded:
    case GameEventKind::LetterTyped:
    // Any new letter, erased letter or new game clears a refusal still on screen.
    case GameEventKind::LetterErased: hide(); break;
    default: break;
    }
}

void RefusalLine::show(const QString& text)
{
    m_line.setText(text);
    m_line.show();
}

void RefusalLine::hide()
{
    // Hides only a visible line, so the many events that hide it do nothing when it is already
    // hidden.
    if (m_line.isVisible())
        m_line.hide();
}

} // namespace peldo
