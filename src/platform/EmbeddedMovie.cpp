#include "platform/EmbeddedMovie.h"

#include "platform/MovieLink.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QBackingStore>
#include <QPaintEngine>
#include <QProcess>
#include <QScreen>
#include <QTimer>
#include <QWindow>

namespace platform {

namespace {
// A program that has not gone this long after its input closed is ended.
constexpr int kEndingMs = 3000;
}  // namespace

EmbeddedMovie::EmbeddedMovie(QWidget* parent, const QString& program) : MovieControl(parent), program_(program)
{
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

EmbeddedMovie::~EmbeddedMovie() { end(); }

QString EmbeddedMovie::defaultProgram()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/trovelin-movie");
}

qint64 EmbeddedMovie::programId() const { return process_ ? process_->processId() : 0; }

void EmbeddedMovie::setMovie(const QString& path)
{
    number_ = beginMovie(path);
    end();
    if (path.isEmpty())
        return;
    QString why;
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        why = QStringLiteral("Esta pantalla (") + QGuiApplication::platformName() +
              QStringLiteral(") no admite la ventana de otro programa.");
    else if (!QFileInfo(program_).isExecutable())
        why = QStringLiteral("Falta el programa de las animaciones (") + program_ + QStringLiteral(").");
    else
        why = unreadable(path);
    if (!why.isEmpty()) {
        reportFailed(number_, cannotShow(why));
        return;
    }

    process_ = new QProcess;
    process_->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    connect(process_, &QProcess::readyReadStandardOutput, this, &EmbeddedMovie::readLines);
    connect(process_, &QProcess::finished, this, [this](int code, QProcess::ExitStatus status) {
        reportFailed(number_, cannotShow(status == QProcess::CrashExit
                                             ? QStringLiteral("El programa de las animaciones se detuvo.")
                                             : QStringLiteral("El programa de las animaciones terminó (código ") +
                                                   QString::number(code) + QStringLiteral(").")));
    });
    connect(process_, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            reportFailed(number_, cannotShow(QStringLiteral("No se pudo iniciar el programa de las animaciones (") +
                                             program_ + QStringLiteral(").")));
    });
    process_->start(program_, {path, QString::number(width()), QString::number(height())});
    setFocus();
}

void EmbeddedMovie::readLines()
{
    while (process_ && process_->canReadLine()) {
        const QByteArray line = process_->readLine().trimmed();
        const QList<QByteArray> f = line.split(' ');
        if (f[0] == "window" && f.size() == 2) {
            embed(quintptr(f[1].toULongLong()));
        } else if (f[0] == "loaded" && f.size() == 4) {
            reportLoaded(number_, QSize(f[1].toInt(), f[2].toInt()), f[3].toDouble());
        } else if (f[0] == "failed") {
            reportFailed(number_, movielink::whyFailed(line));
        }
    }
}

void EmbeddedMovie::embed(quintptr window)
{
    if (container_)
        return;
    window_ = QWindow::fromWinId(WId(window));
    container_ = QWidget::createWindowContainer(window_, this);
    // The keys come to this control, which passes them on: the movie's
    // window never takes the focus away from the chat's.
    container_->setFocusPolicy(Qt::NoFocus);
    container_->setGeometry(rect());
    container_->show();
}

void EmbeddedMovie::end()
{
    if (window_) {
        // Given back unseen, so that the program closes its own window.
        window_->hide();
        window_->setParent(nullptr);
    }
    delete container_;
    delete window_;
    if (!process_)
        return;
    // The program ends on its own once its input closes; this control does
    // not wait for it.
    QProcess* process = process_;
    process_ = nullptr;
    process->disconnect(this);
    connect(process, &QProcess::finished, process, &QObject::deleteLater);
    QTimer::singleShot(kEndingMs, process, &QProcess::kill);
    process->closeWriteChannel();
}

bool EmbeddedMovie::event(QEvent* event)
{
    const auto type = event->type();
    if (type == QEvent::KeyPress || type == QEvent::KeyRelease) {
        // Tab and every other key are the movie's, as they were when the
        // movie played inside this window.
        if (process_)
            process_->write(movielink::keyLine(*static_cast<QKeyEvent*>(event)) + '\n');
        return true;
    }
    return MovieControl::event(event);
}

void EmbeddedMovie::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // On screen the movie's window covers this; drawn into a picture (a
    // grab), the control shows what the movie shows.
    const bool onScreen = backingStore() && p.paintEngine()->paintDevice() == backingStore()->paintDevice();
    if (container_ && !onScreen && screen()) {
        const QPoint at = mapToGlobal(QPoint(0, 0));
        p.drawPixmap(0, 0, screen()->grabWindow(0, at.x(), at.y(), width(), height()));
        return;
    }
    p.fillRect(rect(), Qt::black);
}

void EmbeddedMovie::resizeEvent(QResizeEvent* event)
{
    MovieControl::resizeEvent(event);
    if (container_)
        container_->setGeometry(rect());
}

}  // namespace platform
