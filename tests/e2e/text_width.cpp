// How wide Qt draws texts on the display Orrinet runs on, with the fonts Orrinet's settings window
// gives them, for the language journeys to find a text that its place cuts off. Reads lines of
// "ROLE<TAB>HEIGHT<TAB>TEXT" and prints for each the text's width in pixels: a push button's in
// the default font; a label's in the window's label sizes (14, 12 or 11 px) whose line is as tall
// as the label, or in the smallest of them where none is; 0 for a label of two lines or more,
// which wraps its text.
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QString>
#include <QTextStream>

#include <cstdio>

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    QTextStream in(stdin);
    QTextStream out(stdout);
    const int labelSizes[] = {14, 12, 11};
    while (!in.atEnd()) {
        const QStringList fields = in.readLine().split(QLatin1Char('\t'));
        if (fields.size() < 3) continue;
        const int height = fields[1].toInt();
        const QString text = fields.mid(2).join(QLatin1Char('\t'));
        QFont font = QGuiApplication::font();
        if (fields[0] != QLatin1String("push button")) {
            font.setPixelSize(labelSizes[2]);
            for (int size : labelSizes) {
                QFont sized = QGuiApplication::font();
                sized.setPixelSize(size);
                // The line as tall as the label's, with the fallback fonts the text needs.
                if (QFontMetrics(sized).size(Qt::TextSingleLine, text).height() == height) {
                    font = sized;
                    break;
                }
            }
        }
        const bool wraps = fields[0] != QLatin1String("push button") &&
                           height >= 2 * QFontMetrics(font).size(Qt::TextSingleLine, text).height();
        out << (wraps ? 0 : QFontMetrics(font).horizontalAdvance(text)) << '\n';
    }
    return 0;
}
