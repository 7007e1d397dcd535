// SPDX-License-Identifier: GPL-3.0-or-later
// Every caption shows whole in its control, in the game's own style and with the faces that stand in for the
// desktop's fonts; and so do the longest texts the game writes while it runs: the end-of-game messages, the
// turn, the scores, the refusal line, the dictionary's count.
#include "form_rig.h"
#include "support/qstring_printer.h"

#include "layout/layout_tables.h"
#include "match/result_texts.h"
#include "shell/refusal_line.h"
#include "widgets/shadow_label.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStyle>
#include <QStyleFactory>

namespace peldo::testing {
namespace {

// The style the game runs in, for the time of a test.
class GameStyle {
public:
    GameStyle() : m_previous(QApplication::style()->name()) { QApplication::setStyle(QStringLiteral("Windows")); }
    ~GameStyle() { QApplication::setStyle(m_previous); }
    GameStyle(const GameStyle&) = delete;
    GameStyle& operator=(const GameStyle&) = delete;

private:
    QString m_previous;
};

// What the caption of `w` needs inside it, and what it has; an empty size when `w` shows no caption.
struct Room {
    QSize needed;
    QSize given;
};

Room roomFor(QWidget& w)
{
    const QFontMetrics metrics = w.fontMetrics();
    if (auto* label = dynamic_cast<ShadowLabel*>(&w)) {
        // Drawn down-right by the shadow's size; a wrapped caption only has to fit its first line's height.
        const int shadow = label->shadowSize();
        const int width = label->wordWrap() ? 0 : metrics.horizontalAdvance(label->text()) + shadow;
        return {QSize(width, metrics.height() + shadow), w.size()};
    }
    if (auto* label = qobject_cast<QLabel*>(&w))
        return {QSize(metrics.horizontalAdvance(label->text()), metrics.height()), w.size()};
    if (qobject_cast<QRadioButton*>(&w) || qobject_cast<QCheckBox*>(&w)) {
        const bool radio = qobject_cast<QRadioButton*>(&w);
        QStyle* style = w.style();
        const int mark = style->pixelMetric(radio ? QStyle::PM_ExclusiveIndicatorWidth : QStyle::PM_IndicatorWidth,
                                            nullptr, &w);
        const int spacing = style->pixelMetric(radio ? QStyle::PM_RadioButtonLabelSpacing
                                                     : QStyle::PM_CheckBoxLabelSpacing,
                                               nullptr, &w);
        const QString text = static_cast<QAbstractButton&>(w).text();
        return {QSize(mark + spacing + metrics.horizontalAdvance(text), metrics.height()), w.size()};
    }
    if (auto* button = qobject_cast<QAbstractButton*>(&w)) // the game's gradient buttons: a 2-pixel frame
        return {QSize(metrics.horizontalAdvance(button->text()), metrics.height()), w.size() - QSize(4, 4)};
    if (auto* group = qobject_cast<QGroupBox*>(&w))
        return {QSize(metrics.horizontalAdvance(group->title()), metrics.height()), w.size() - QSize(16, 0)};
    return {};
}

void expectFits(QWidget& w, const QString& what)
{
    const Room room = roomFor(w);
    EXPECT_LE(room.needed.width(), room.given.width()) << what.toStdString() << " is cut on the right";
    EXPECT_LE(room.needed.height(), room.given.height()) << what.toStdString() << " is cut at the bottom";
}

TEST(CaptionsFit, EveryCaptionOfTheLayoutShowsWhole)
{
    GameStyle style;
    FormRig rig;
    for (const layout::Row& row : layout::controls())
        expectFits(*rig.get(row.name), QString::fromLatin1(row.name));
}

// A control stacked above a caption's sibling would hide part of it even when the caption fits its own widget.
TEST(CaptionsFit, NoSiblingAboveACaptionCoversIt)
{
    GameStyle style;
    FormRig rig;
    const std::vector<layout::Row>& rows = layout::controls();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        QWidget& w = *rig.get(rows[i].name);
        const Room room = roomFor(w);
        if (room.needed.isEmpty())
            continue;
        const QRect caption(w.pos(), QSize(room.needed.width(), w.height()));
        // Rows come from the bottom of the stack to the top: the later siblings lie above.
        for (std::size_t j = i + 1; j < rows.size(); ++j) {
            QWidget& above = *rig.get(rows[j].name);
            if (above.parentWidget() == w.parentWidget()) {
                EXPECT_FALSE(caption.intersects(above.geometry())) << rows[i].name << " under " << rows[j].name;
            }
        }
    }
}

// The columns of a score field that its red text covers, first and last; the field drawn on its own.
std::pair<int, int> redColumns(QLineEdit& field)
{
    const QImage image = field.grab().toImage();
    int first = image.width();
    int last = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.red() > 100 && c.green() < 60 && c.blue() < 60) {
                first = std::min(first, x);
                last = std::max(last, x);
            }
        }
    return {first, last};
}

TEST(CaptionsFit, TheLongestTextsTheGameWritesShowWhole)
{
    GameStyle style;
    FormRig rig;
    MainWindow& form = rig.form;
    const QString name = QStringLiteral("JOUEUR 1");
    // The end of a game, on one line: a second line would be hidden under the message's "Ok".
    for (const QString& message : {pointsWonText(name, 2000, 99), timedWonText(30, 30 * 60 - 1, name),
                                   timedLostText(29, 30, name).section(QStringLiteral("\r\n"), 0, 0)}) {
        form.controls().setText(ctl::messageText, message);
        auto* label = rig.get<ShadowLabel>("messageText");
        EXPECT_LE(label->fontMetrics().horizontalAdvance(message) + label->shadowSize(), label->width())
            << message.toStdString();
        expectFits(*label, message);
    }
    form.controls().setText(ctl::turnLabel, QStringLiteral("À JOUEUR 2 de jouer"));
    expectFits(*rig.get("turnLabel"), QStringLiteral("the turn"));
    form.controls().setText(ctl::dictionarySizeLabel, QStringLiteral("Le dictionnaire contient actuellement : 123456 mots"));
    QWidget* count = rig.get("dictionarySizeLabel");
    EXPECT_LE(count->geometry().right(), count->parentWidget()->width() - 2) << "the dictionary's count";
    auto* refusal = rig.get<ShadowLabel>("refusalLine");
    refusal->setText(refusalText(Refusal::NotInDictionary, "WWWWWWWWWW", 'W', false));
    expectFits(*refusal, QStringLiteral("the refusal line"));

    // A score wider than its field scrolls, and its first figures slip under the frame.
    QLineEdit wide;
    wide.setFont(rig.get("score1Field")->font());
    wide.setPalette(rig.get("score1Field")->palette());
    wide.resize(300, 21);
    for (const char* score : {"2000 PTS", "30 MOTS", "0 PTS"})
        for (const char* field : {"score1Field", "score2Field"}) {
            auto* edit = rig.get<QLineEdit>(field);
            edit->setText(QString::fromLatin1(score));
            wide.setText(QString::fromLatin1(score));
            const auto [first, last] = redColumns(*edit);
            EXPECT_EQ(first, redColumns(wide).first) << field << " " << score;
            EXPECT_LT(last, edit->width() - 2) << field << " " << score;
        }
}

} // namespace
} // namespace peldo::testing
