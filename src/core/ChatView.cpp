#include "core/ChatView.h"

#include "core/Function.h"
#include "platform/BlockPieces.h"
#include "platform/Errors.h"
#include "platform/HtmlView.h"

using namespace Function;

namespace {

const QString closing = QStringLiteral("</font></b></u><br>");

// The fragment New_msg writes for a text, as the writeln script would give
// it: the script's string, unescaped again, is EscapaJS's text without its
// line breaks. Each step that fails is skipped. It depends on the text
// alone, so the view renders it only when it needs it.
QString chatFragment(const QString& text)
{
    using platform::resumeNext;
    QString t;
    resumeNext("New_msg FormatoHTML", [&] {
        QString tmstr = text;
        FormatoHTML(tmstr);
        t = std::move(tmstr);
    });
    resumeNext("New_msg script strip", [&] { QuitaScripts(t); });
    resumeNext("New_msg EscapaJS", [&] {
        if (t.contains(u'\n') || t.contains(u'\r'))
            t.remove(u'\n').remove(u'\r');
    });
    return t + closing;
}

}  // namespace

void writeChatLine(platform::HtmlView& view, QString tmstr)
{
    using platform::resumeNext;
    resumeNext("New_msg writeln", [&] {
        // A fragment long enough to be cut into pieces is cut when it comes.
        if (FormatoHTMLFits(tmstr, platform::kPieceLength - closing.size()))
            view.writelnRendered(tmstr, chatFragment);
        else
            view.writeln(chatFragment(tmstr));
    });
    if (AutoScroll)
        resumeNext("New_msg scroll", [&] { view.scroll(0, 800000000); });
}
