// The dispatcher's split of a received line, alone.
#include "QtPrinters.h"
#include "core/ReceivedLine.h"
#include "platform/Errors.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Expected values of the ReceivedLine fields, each checked separately by the loop below.
struct Parts {
    bool prefixed, hasCommand;
    QString sender, body, command, parameters, hostKey, lineChannel;
};

}  // namespace

TEST(ReceivedLine, SplitsPrefixSenderCommandAndParameters)
{
    // Traced from the cases: a line is split only when it starts with ':'. The sender is the
    // prefix up to a '!' that comes before the first blank, or else the whole prefix. hasCommand
    // needs a blank after the command, so ":srv 001" has a body but no command. hostKey starts
    // after the '@', or at the line's start when there is none, and runs through "virtual" when
    // that follows, or else covers six characters: "h PRIV", ":srv.r", "3F2Avirtual".
    struct Case {
        const char* name;
        QString line;
        Parts want;
    } cases[] = {
        {"no prefix", u"PING :srv.red"_s, {false, false, {}, {}, {}, {}, {}, {}}},
        {"only ':'", u":"_s, {true, false, {}, {}, {}, {}, {}, {}}},
        {"prefix without a blank", u":srv"_s, {true, false, {}, {}, {}, {}, {}, {}}},
        {"command without parameters", u":srv 001"_s, {true, false, u"srv"_s, u"001"_s, {}, {}, {}, {}}},
        {"empty parameters", u":srv 001 "_s,
         {true, true, u"srv"_s, u"001 "_s, u"001"_s, {}, u":srv 0"_s, {}}},
        {"prefix without '!'", u":srv.red 372 yo :- texto"_s,
         {true, true, u"srv.red"_s, u"372 yo :- texto"_s, u"372"_s, u"yo :- texto"_s, u":srv.r"_s, {}}},
        {"'!' after the first blank", u":srv 372 yo :hola!"_s,
         {true, true, u"srv"_s, u"372 yo :hola!"_s, u"372"_s, u"yo :hola!"_s, u":srv 3"_s, {}}},
        {"trailing parameter with blanks", u":pepe!p@h PRIVMSG #sala :hola a todos"_s,
         {true, true, u"pepe"_s, u"PRIVMSG #sala :hola a todos"_s, u"PRIVMSG"_s, u"#sala :hola a todos"_s,
          u"h PRIV"_s, {}}},
        {"host key cut after virtual", u":ana!u@3F2Avirtualnet JOIN :#sala"_s,
         {true, true, u"ana"_s, u"JOIN :#sala"_s, u"JOIN"_s, u":#sala"_s, u"3F2Avirtual"_s, u"sala"_s}},
        {"'virtual' before the '@' is not the host's", u":virtualana!u@host.net JOIN #sala"_s,
         {true, true, u"virtualana"_s, u"JOIN #sala"_s, u"JOIN"_s, u"#sala"_s, u"host.n"_s, u"sala"_s}},
        {"without '@' the host key is cut from the line", u":srv 001 yo virtualx"_s,
         {true, true, u"srv"_s, u"001 yo virtualx"_s, u"001"_s, u"yo virtualx"_s, u":srv 001 yo virtual"_s, {}}},
        {"'@' at the end", u":srv 001 yo@"_s,
         {true, true, u"srv"_s, u"001 yo@"_s, u"001"_s, u"yo@"_s, {}, {}}},
        {"part with a reason", u":pepe!p@host-10-1-2-3 PART #sala :adios"_s,
         {true, true, u"pepe"_s, u"PART #sala :adios"_s, u"PART"_s, u"#sala :adios"_s, u"host-1"_s,
          u"sala"_s}},
        {"JOIN anywhere without '#'", u":srv 999 yo :JOIN"_s,
         {true, true, u"srv"_s, u"999 yo :JOIN"_s, u"999"_s, u"yo :JOIN"_s, u":srv 9"_s, u":srv"_s}},
    };
    // Each field has its own EXPECT, so one wrong field does not hide the others.
    for (const Case& c : cases) {
        const ReceivedLine r = splitLine(c.line);
        const Parts& w = c.want;
        EXPECT_EQ(r.prefixed, w.prefixed) << c.name;
        EXPECT_EQ(r.hasCommand, w.hasCommand) << c.name;
        EXPECT_EQ(r.sender, w.sender) << c.name;
        EXPECT_EQ(r.body, w.body) << c.name;
        EXPECT_EQ(r.command, w.command) << c.name;
        EXPECT_EQ(r.parameters, w.parameters) << c.name;
        EXPECT_EQ(r.hostKey, w.hostKey) << c.name;
        EXPECT_EQ(r.lineChannel, w.lineChannel) << c.name;
    }
}

// 40000 is past 32767, the largest signed 16-bit value. The three lines put that run before the
// first blank, before a '!', and before the '#' of a JOIN.
TEST(ReceivedLine, PositionsPastSixteenBitsOverflow)
{
    const QString far(40000, u'x');
    for (const QString& line : {u":"_s + far + u" 001 yo"_s, u":srv 372 yo :"_s + far + u'!',
                                u":ana!a@h JOIN :"_s + far + u"#sala"_s}) {
        try {
            // Any of these lines that splits without throwing is a failure; the error must be a
            // platform::RuntimeError carrying errOverflow.
            splitLine(line);
            ADD_FAILURE() << "no error for a line of " << line.size() << " characters";
        } catch (const platform::RuntimeError& e) {
            EXPECT_EQ(e.number(), platform::errOverflow);
        }
    }
    // Unprefixed lines are not split at all.
    EXPECT_FALSE(splitLine(far + u" PRIVMSG"_s).prefixed);
}
