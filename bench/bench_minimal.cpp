// SPDX-License-Identifier: MIT
#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QWidget>

// The floor that start-up and memory are held against: a plain Qt Widgets window of the game's size
// with one label, one button and one painted circle where the game's bug sits.
namespace {
class Window : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setBrush(Qt::red);
        p.drawEllipse(504, 346, 56, 56);
    }
};
}

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    Window window;
    window.setWindowTitle("Reference");
    window.resize(1468, 784);
    QLabel label("Speed", &window);
    label.move(39, 20);
    QPushButton button("Start", &window);
    button.setGeometry(18, 562, 119, 31);
    window.show();
    return app.exec();
}
