#pragma once
// The movie control of the chat: the movie plays in a program of its own
// (trovelin-movie, beside the chat's), whose window this control embeds as
// an X11 foreign window. The web engine and its GL context live and die with
// that program, so the chat never loads them, and closing the window gives
// all of their memory back. Keys the control takes are passed on to the
// movie; the mouse reaches it directly. A grab of the control shows what the
// movie shows on screen.
#include "platform/MovieControl.h"

#include <QPointer>

class QProcess;
class QWindow;

namespace platform {

class EmbeddedMovie : public MovieControl {
    Q_OBJECT
public:
    explicit EmbeddedMovie(QWidget* parent = nullptr, const QString& program = defaultProgram());
    ~EmbeddedMovie() override;

    void setMovie(const QString& path) override;

    // <the executable's folder>/trovelin-movie
    static QString defaultProgram();
    // The movie program now running for this control, 0 when none.
    qint64 programId() const;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void readLines();
    void embed(quintptr window);
    void end();

    QString program_;
    quint64 number_ = 0;
    QProcess* process_ = nullptr;
    QPointer<QWindow> window_;
    QPointer<QWidget> container_;
};

}  // namespace platform
