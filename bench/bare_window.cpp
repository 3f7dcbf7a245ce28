// The floor for the drill's start-up and memory: the least a Qt Widgets program can do to show
// what the drill shows at launch. The same title, the same two Japanese menus with their items,
// the letter and the three idle lines at their places, in the faces the drill ends up drawing with
// (named directly, with no lookup): BIZ UDPGothic bold for the window and the letter, and its
// regular at the desktop's size for the menu bar.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>

namespace {

const QString face = QStringLiteral("BIZ UDPGothic");

QLabel* line(QWidget* area, const QString& text, const QRect& place) {
    auto* label = new QLabel(text, area);
    label->setGeometry(place);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

} // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("モジポン Ver0.04"));
    window.setFont(QFont(face, 9, QFont::Bold));

    QFont menuFont = QApplication::font();
    menuFont.setFamily(face);
    // Every property its own, so that the menu bar takes nothing from the window's bold font.
    menuFont.setResolveMask(QFont::AllPropertiesResolved);
    window.menuBar()->setFont(menuFont);
    QMenu* game = window.menuBar()->addMenu(QStringLiteral("ゲーム"));
    game->addAction(QStringLiteral("スタート"));
    game->addAction(QStringLiteral("中止"))->setVisible(false);
    game->addSeparator();
    game->addAction(QStringLiteral("終了"));
    window.menuBar()
        ->addMenu(QStringLiteral("ヘルプ"))
        ->addAction(QStringLiteral("バージョン情報"));

    auto* area = new QWidget;
    line(area, QStringLiteral("？"), {152, 0, 66, 64})->setFont(QFont(face, 48, QFont::Bold));
    line(area, QStringLiteral("正解数："), {6, 7, 47, 12});
    line(area, QStringLiteral("まちがえた数："), {6, 23, 81, 12});
    line(area, QStringLiteral("のこり時間："), {6, 38, 68, 12});
    window.setCentralWidget(area);
    window.resize(236, 101);
    window.show();
    return application.exec();
}
