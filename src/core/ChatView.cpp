#include "core/ChatView.h"

#include "core/Function.h"
#include "platform/Errors.h"
#include "platform/HtmlView.h"

using namespace Function;

// The fragment goes to the view as the writeln script would give it: the
// script's string, unescaped again, is EscapaJS's text without its line
// breaks, so the view gets that text directly and its source stays the same.
void writeChatLine(platform::HtmlView& view, QString tmstr)
{
    using platform::resumeNext;
    QString t;
    resumeNext("New_msg FormatoHTML", [&] {
        FormatoHTML(tmstr);
        t = std::move(tmstr);
    });
    resumeNext("New_msg script strip", [&] { QuitaScripts(t); });
    resumeNext("New_msg EscapaJS", [&] {
        if (t.contains(u'\n') || t.contains(u'\r'))
            t.remove(u'\n').remove(u'\r');
    });
    t += QStringLiteral("</font></b></u><br>");
    resumeNext("New_msg writeln", [&] { view.writeln(t); });
    if (AutoScroll)
        resumeNext("New_msg scroll", [&] { view.scroll(0, 800000000); });
}
