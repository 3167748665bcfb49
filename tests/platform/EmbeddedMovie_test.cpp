// The chat's side of a movie that plays in a program of its own: the lines
// between the two keep every key and every reason whole, and where no
// foreign window can be embedded the control says so instead of starting
// anything.
#include "platform/EmbeddedMovie.h"
#include "platform/MovieLink.h"

#include <QKeyEvent>
#include <QSignalSpy>
#include <QTemporaryFile>
#include <gtest/gtest.h>

using namespace platform;

TEST(MovieLink, KeysGoOverWholeAsOneLineEach)
{
    const QKeyEvent keys[] = {
        {QEvent::KeyPress, Qt::Key_Left, Qt::NoModifier, 113, 0xff51, 0, QString(), false},
        {QEvent::KeyRelease, Qt::Key_Space, Qt::ShiftModifier, 65, 0x20, 1, QStringLiteral(" "), true},
        {QEvent::KeyPress, Qt::Key_Ntilde, Qt::NoModifier, 47, 0xf1, 0, QStringLiteral("ñ"), false},
        {QEvent::KeyPress, Qt::Key_Return, Qt::ControlModifier, 36, 0xff0d, 4, QStringLiteral("\r"), false},
    };
    for (const QKeyEvent& key : keys) {
        SCOPED_TRACE(key.key());
        const QByteArray line = movielink::keyLine(key);
        EXPECT_FALSE(line.contains('\n'));
        const std::unique_ptr<QKeyEvent> back = movielink::keyOf(line);
        ASSERT_NE(back, nullptr);
        EXPECT_EQ(back->type(), key.type());
        EXPECT_EQ(back->key(), key.key());
        EXPECT_EQ(back->modifiers(), key.modifiers());
        EXPECT_EQ(back->nativeScanCode(), key.nativeScanCode());
        EXPECT_EQ(back->nativeVirtualKey(), key.nativeVirtualKey());
        EXPECT_EQ(back->nativeModifiers(), key.nativeModifiers());
        EXPECT_EQ(back->text(), key.text());
        EXPECT_EQ(back->isAutoRepeat(), key.isAutoRepeat());
    }
    for (const char* other : {"", "key", "key press 1 2", "loaded 1 2 30", "window 42"})
        EXPECT_EQ(movielink::keyOf(other), nullptr) << other;
}

TEST(MovieLink, AReasonKeepsItsLineBreaksAndSignsButTakesOneLine)
{
    const QString why = QStringLiteral("Ruffle no pudo mostrar la animación /m/a b%20.swf:\nlínea 2\r\n100% \"mal\"");
    const QByteArray line = movielink::failedLine(why);
    EXPECT_FALSE(line.contains('\n'));
    EXPECT_FALSE(line.contains('\r'));
    EXPECT_EQ(movielink::whyFailed(line), why);
    EXPECT_EQ(movielink::whyFailed("loaded 1 2 30"), QString());
}

// The unit tests run offscreen, where no window of another program can be
// taken in.
TEST(EmbeddedMovie, WithoutX11ItSaysSoAndStartsNothing)
{
    QTemporaryFile movie;
    ASSERT_TRUE(movie.open());
    EmbeddedMovie control(nullptr, QStringLiteral("/bin/true"));
    QSignalSpy failed(&control, &MovieControl::Failed);
    control.setMovie(movie.fileName());
    EXPECT_TRUE(failed.isEmpty());
    ASSERT_TRUE(failed.wait(5000));
    EXPECT_EQ(failed.at(0).at(0).toString(),
              QStringLiteral("No se puede mostrar la animación. Esta pantalla (offscreen) no admite la ventana de "
                             "otro programa."));
    EXPECT_EQ(control.programId(), 0);
}
