// A chat line reaches the view without the writeln script, and rendered only
// when it is needed, and the view's source ends up exactly as the script
// would have left it.
#include "QtPrinters.h"
#include "core/ChatView.h"
#include "core/Function.h"
#include "platform/HtmlView.h"

#include <gtest/gtest.h>

#include <random>

namespace {

// The line's road as it was: rendered, stripped, escaped for a single-quoted
// script string, and written by the script.
void throughTheScript(platform::HtmlView& view, QString text)
{
    QString t = Function::FormatoHTML(text);
    t.remove(QStringLiteral("<script>")).remove(QStringLiteral("php")).remove(QStringLiteral("</script>"));
    t = Function::EscapaJS(t);
    t += QStringLiteral("</font></b></u><br>");
    view.execScript(QStringLiteral("document.writeln('") + t + QStringLiteral("');"), QStringLiteral("JavaScript"));
}

}  // namespace

TEST(ChatView, TheViewHoldsWhatTheWritelnScriptWouldHaveWritten)
{
    const QString c = QString(QChar(3)), b = QString(QChar(2)), u = QString(QChar(31)), o = QString(QChar(15));
    QStringList lines = {
        "<b> ana :</B>  hola :) que tal",
        "it's a \"quote\" \\ back\\slash {x; y} (a) [b] #sala",
        "line\r\nbreaks\rand\nmore\n",
        c + "04,12rojo" + c + " " + b + "negrita" + b + u + "sub" + o + " fin",
        c + c + "5 doble" + c + "x" + c + c + "12,3y",
        "p<script>hp index.php </scrphpipt> <SCRIPT>",
        "\\x41 \\u0041 \\n \\' \\",
        QString("\u2028\u2029") + QChar(0) + "\u00F1 \U0001F600 " + QChar(0xD800),
        "//07 (H) zzz " + QString(10000, u'a') + " :D",
        QString(":) ").repeated(150),  // short, but its HTML is cut into pieces
        QString(":)").repeated(20) + "<script>" + c + "3,4" + QString(400, u'x'),
        "",
    };
    const QStringList pieces = {"'", "\\", "\"", "\r", "\n", ";", "{", "}", "(", ")", "[", "]", "#", ":)", "php",
                                "<script>", c + "4", b, u, o, " ", "x", "\u00E9"};
    std::mt19937 random(26);
    for (int n = 0; n < 300; ++n) {
        QString line;
        for (int i = int(random() % 20); i >= 0; --i)
            line += pieces[int(random() % pieces.size())];
        lines << line;
    }

    platform::HtmlView direct, scripted;
    direct.setDocumentHTML(QStringLiteral("<body bgcolor='white'>"));
    scripted.setDocumentHTML(QStringLiteral("<body bgcolor='white'>"));
    for (const QString& line : lines) {
        writeChatLine(direct, line);
        throughTheScript(scripted, line);
    }
    EXPECT_EQ(direct.documentHTML(), scripted.documentHTML());
    EXPECT_EQ(direct.fragmentCount(), lines.size());
    EXPECT_EQ(direct.blockCount(), scripted.blockCount()) << "a long line is cut into the same pieces";
    direct.selectAll();
    scripted.selectAll();
    EXPECT_EQ(direct.selectedText(), scripted.selectedText()) << "the lines are laid out alike";
}
