// The baseline for the drill's start-up and memory: the least a Qt Widgets window can be that
// still shows what the drill shows at launch, one large letter under a Japanese menu, in the
// faces the drill's window ends up drawing with (named directly, with no substitution).
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QMainWindow window;
    window.setFont(QFont(QStringLiteral("BIZ UDPGothic"), 9, QFont::Bold));
    QMenu* menu = window.menuBar()->addMenu(QStringLiteral("ゲーム"));
    menu->addAction(QStringLiteral("スタート"));
    window.menuBar()->setFont(QApplication::font(window.menuBar()));
    auto* letter = new QLabel(QStringLiteral("？"));
    letter->setFont(QFont(QStringLiteral("BIZ UDPGothic"), 48, QFont::Bold));
    window.setCentralWidget(letter);
    window.resize(236, 101);
    window.show();
    return application.exec();
}
