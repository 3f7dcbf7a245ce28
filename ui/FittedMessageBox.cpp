#include "FittedMessageBox.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QPointer>
#include <QProxyStyle>
#include <QScreen>

namespace ui {
namespace {

// Besides its title, a title bar holds the window's icon and its buttons, each about as wide as
// the title font's line is high, with padding around them: about six such widths in all, since a
// window manager may draw the iconify and maximise buttons (disabled) even for a window that asks
// for neither.
constexpr int lineHeightsBesideTheTitle = 6;

} // namespace

FittedMessageBox::FittedMessageBox(Icon icon, const QString& title, const QString& text,
                                   QWidget* parent)
    : QMessageBox(icon, title, text, NoButton, parent,
                  Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                      Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
    addPlainOk();
    if (icon == NoIcon) {
        dropTheIconColumn();
    }
    keepLinesWhole();
    // The box sizes itself to its contents as it is shown; the button row, which spans the box,
    // makes room for the title as well.
    if (auto* buttons = findChild<QDialogButtonBox*>(); buttons != nullptr) {
        const QMargins margins = layout()->contentsMargins();
        buttons->setMinimumWidth(widthTheTitleNeeds() - margins.left() - margins.right());
    }
}

void FittedMessageBox::addPlainOk() {
    // A box's button, as on Windows, carries no icon. Some desktops' styles draw one, made anew
    // for every box, and Qt keeps each in its pixmap cache: a classroom's day of summaries would
    // fill it.
    class PlainButtons : public QProxyStyle {
    public:
        using QProxyStyle::QProxyStyle;
        int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                      QStyleHintReturn* returned) const override {
            if (hint == SH_DialogButtonBox_ButtonsHaveIcons) {
                return 0;
            }
            return QProxyStyle::styleHint(hint, option, widget, returned);
        }
    };
    // One for the application's life, made from the application's own style.
    static QPointer<PlainButtons> plain;
    if (plain == nullptr) {
        plain = new PlainButtons(QApplication::style()->name());
        plain->setParent(qApp);
    }
    if (auto* buttons = findChild<QDialogButtonBox*>(); buttons != nullptr) {
        buttons->setStyle(plain);
    }
    setStandardButtons(Ok);
}

void FittedMessageBox::dropTheIconColumn() {
    // Without an icon, the box still indents its text and button as if one stood left of them.
    auto* grid = qobject_cast<QGridLayout*>(layout());
    if (grid == nullptr) {
        return;
    }
    for (int index = 0; index < grid->count(); ++index) {
        int row = 0;
        int column = 0;
        int rows = 0;
        int columns = 0;
        grid->getItemPosition(index, &row, &column, &rows, &columns);
        if (QSpacerItem* indent = grid->itemAt(index)->spacerItem();
            indent != nullptr && column == 0) {
            grid->removeItem(indent);
            delete indent;
            break;
        }
    }
    // The icon's column is empty now; no gap follows it.
    grid->setHorizontalSpacing(0);
    grid->setColumnStretch(1, 1);
}

void FittedMessageBox::keepLinesWhole() {
    // A box breaks any line longer than half the screen, mid-word in Japanese; the About box's
    // notices are longer than that, and each is one line of the text.
    auto* label = findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    const QScreen* shownOn = screen();
    if (label == nullptr || shownOn == nullptr) {
        return;
    }
    const int linesWidth = label->fontMetrics().boundingRect(QRect(), 0, label->text()).width();
    const QMargins margins = layout()->contentsMargins();
    if (linesWidth + margins.left() + margins.right() <= shownOn->availableGeometry().width()) {
        label->setMinimumWidth(linesWidth);
    }
}

int FittedMessageBox::widthTheTitleNeeds() const {
    QFont titleFont = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    titleFont.setBold(true);
    const QFontMetrics metrics(titleFont);
    return metrics.horizontalAdvance(windowTitle()) + lineHeightsBesideTheTitle * metrics.height();
}

} // namespace ui
