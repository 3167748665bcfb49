/*
 * Shows a movie with Ruffle inside a web engine view. The page, Ruffle's files and the movie are
 * all served from a scheme of the program's own. setMovie checks the engine, Ruffle and the movie
 * file first and reports a failure queued. Otherwise start() builds the profile, scheme handler,
 * page and view once, and the page is reloaded for each movie. The page's scripts answer through
 * console lines with a fixed prefix, which MoviePage splits into a word and a JSON detail.
 * prepareMovieEngine must run before the application object is made.
 */
#include "platform/RuffleMovie.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLibraryInfo>
#include <QVBoxLayout>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineUrlRequestInfo>
#include <QWebEngineUrlRequestInterceptor>
#include <QWebEngineUrlRequestJob>
#include <QWebEngineUrlScheme>
#include <QWebEngineUrlSchemeHandler>
#include <QWebEngineView>

#include <unistd.h>

namespace platform {

namespace {

// Used as the registered scheme, by the interceptor to let the program's own requests through, and
// by the page address.
const QByteArray kScheme = "trovelin";
// The page's only address: navigation elsewhere is refused, console lines count only when they
// come from it, and its host is the only one the handler serves.
const QUrl kPageUrl(QStringLiteral("trovelin://movie/"));
// The page's report() writes this same prefix, so the two must change together.
const QString kReport = QStringLiteral("trovelin-movie ");

// The design settings of the original control, in Ruffle's words. Qt's web
// engine refuses fetch() on a scheme of the program's own, and Ruffle
// fetches its WebAssembly and the movie, so fetch goes through
// XMLHttpRequest. The page reports to the control on its console.
const char kPage[] = R"(<!DOCTYPE html>
<html><head><meta charset="utf-8"><style>
html, body { margin: 0; width: 100%; height: 100%; overflow: hidden; background: #000; }
ruffle-player { display: block; width: 100%; height: 100%; }
</style><script>
window.fetch = (input, init) => new Promise((resolve, reject) => {
  const url = new URL(input instanceof Request ? input.url : String(input), document.baseURI).href;
  const xhr = new XMLHttpRequest();
  xhr.open((init && init.method) || "GET", url);
  xhr.responseType = "arraybuffer";
  xhr.onload = () => {
    const response = new Response(xhr.response, {
      status: xhr.status || 200,
      headers: { "Content-Type": xhr.getResponseHeader("Content-Type") || "" },
    });
    Object.defineProperty(response, "url", { value: url });
    resolve(response);
  };
  xhr.onerror = () => reject(new TypeError("Failed to fetch " + url));
  xhr.send();
});
const report = (what, detail) => console.info("trovelin-movie " + what + " " + JSON.stringify(detail));
window.addEventListener("error", (e) => report("failed", String(e.message)));
window.addEventListener("unhandledrejection", (e) => report("failed", String(e.reason)));
window.RufflePlayer = { config: {
  autoplay: "on", unmuteOverlay: "hidden", splashScreen: false,
  contextMenu: "on", menu: true, quality: "high", scale: "showAll", wmode: "window",
  allowFullscreen: false, allowNetworking: "all", preferredRenderer: "canvas",
  polyfills: false, warnOnUnsupportedContent: false, showSwfDownload: false,
  upgradeToHttps: false, logLevel: "error",
} };
</script><script src="ruffle/ruffle.js"></script></head><body><script>
const player = window.RufflePlayer.newest().createPlayer();
document.body.appendChild(player);
player.addEventListener("loadedmetadata", () => {
  const m = player.ruffle().metadata;
  report("loaded", { width: m.width, height: m.height, frameRate: m.frameRate });
  player.focus();
});
// Ruffle tells of a movie it cannot play only on a screen of its own.
new MutationObserver(() => {
  const panic = player.shadowRoot.getElementById("panic-body");
  if (panic) report("failed", panic.textContent);
}).observe(player.shadowRoot, { childList: true, subtree: true });
player.ruffle().load("movie.swf").catch((e) => report("failed", String(e)));
</script></body></html>
)";

// Ruffle's scripts and WebAssembly need their own types; anything else is served as plain bytes.
QString mimeOf(const QString& name)
{
    if (name.endsWith(QStringLiteral(".js")))
        return QStringLiteral("text/javascript");
    if (name.endsWith(QStringLiteral(".wasm")))
        return QStringLiteral("application/wasm");
    return QStringLiteral("application/octet-stream");
}

// Only the program's scheme and what the page makes itself.
class OwnSchemeOnly : public QWebEngineUrlRequestInterceptor {
public:
    using QWebEngineUrlRequestInterceptor::QWebEngineUrlRequestInterceptor;
    void interceptRequest(QWebEngineUrlRequestInfo& info) override
    {
        const QString scheme = info.requestUrl().scheme();
        // data: and blob: URLs are what the page and Ruffle make themselves; every other scheme,
        // the network included, is blocked.
        info.block(scheme != QLatin1String(kScheme) && scheme != QLatin1String("data") &&
                   scheme != QLatin1String("blob"));
    }
};

}  // namespace

// Serves the page, Ruffle's files by plain name and the one movie; nothing
// else.
class MovieFiles : public QWebEngineUrlSchemeHandler {
public:
    MovieFiles(const QString& ruffleFolder, QObject* parent)
        : QWebEngineUrlSchemeHandler(parent), ruffleFolder_(ruffleFolder) {}

    // The file served as /movie.swf, set by setMovie before each page load.
    QString movie;

    void requestStarted(QWebEngineUrlRequestJob* job) override
    {
        const QUrl url = job->requestUrl();
        const QString path = url.path();
        // Only GET requests to the page's host are served; the page's replacement fetch uses GET
        // unless told otherwise.
        if (url.host() != kPageUrl.host() || job->requestMethod() != "GET") {
            job->fail(QWebEngineUrlRequestJob::RequestDenied);
            return;
        }
        if (path == QLatin1String("/")) {
            // The buffer is a child of the job and goes when the job does.
            auto* page = new QBuffer(job);
            page->setData(kPage);
            job->reply("text/html", page);
            return;
        }
        QString file;
        // The type for the movie; a Ruffle file gets its own type below.
        QByteArray mime = "application/x-shockwave-flash";
        if (path == QLatin1String("/movie.swf")) {
            file = movie;
        } else if (path.startsWith(QLatin1String("/ruffle/"))) {
            // 8 is the length of "/ruffle/".
            const QString name = path.mid(8);
            // Only a plain name inside the folder is served; any other path leaves file empty and
            // gets "not found".
            if (!name.contains(u'/') && !name.startsWith(u'.')) {
                file = ruffleFolder_ + u'/' + name;
                mime = mimeOf(name).toLatin1();
            }
        }
        auto* device = new QFile(file, job);
        // A path not served and a file that cannot be opened fail alike.
        if (file.isEmpty() || !device->open(QIODevice::ReadOnly)) {
            job->fail(QWebEngineUrlRequestJob::UrlNotFound);
            return;
        }
        job->reply(mime, device);
    }

private:
    QString ruffleFolder_;
};

class MoviePage : public QWebEnginePage {
    Q_OBJECT
public:
    using QWebEnginePage::QWebEnginePage;

signals:
    void reported(const QString& what, const QJsonValue& detail);

protected:
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel, const QString& message, int,
                                  const QString& source) override
    {
        // Console lines from other sources or without the prefix are ignored, so Ruffle's own
        // logging is never taken as a report.
        if (QUrl(source) != kPageUrl || !message.startsWith(kReport))
            return;
        const QString rest = message.mid(kReport.size());
        const QString what = rest.section(u' ', 0, 0);
        // Wrapping the rest in brackets lets any JSON value parse. "loaded {...}" gives an object
        // and "failed "text"" a string. A detail that does not parse gives an empty array and so a
        // null value.
        const QJsonDocument detail =
            QJsonDocument::fromJson((QStringLiteral("[") + rest.section(u' ', 1) + u']').toUtf8());
        emit reported(what, detail.array().isEmpty() ? QJsonValue() : detail.array().first());
    }

    bool acceptNavigationRequest(const QUrl& url, NavigationType, bool isMainFrame) override
    {
        // Keeps the movie's links from leaving the page; subframes are refused as well.
        return isMainFrame && url == kPageUrl;
    }
};

void prepareMovieEngine()
{
    QWebEngineUrlScheme scheme(kScheme);
    // With host syntax, "movie" is the URL's host, which the handler checks.
    scheme.setSyntax(QWebEngineUrlScheme::Syntax::Host);
    // LocalScheme alone keeps the page from running Ruffle's own scripts.
    scheme.setFlags(QWebEngineUrlScheme::SecureScheme | QWebEngineUrlScheme::CorsEnabled);
    // The scheme must be registered before the web engine starts.
    QWebEngineUrlScheme::registerScheme(scheme);
    // Qt requires shared OpenGL contexts to be set before the application object exists when the
    // web engine is used.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    // The engine's sandbox refuses to run as root.
    if (geteuid() == 0 && !qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    // Ruffle draws on a canvas; without a GPU process the engine does not
    // complain about the GPU it cannot use.
    QByteArray flags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
    // The flag is added only once, and flags already in the environment are kept.
    if (!flags.contains("--disable-gpu"))
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", (flags + " --disable-gpu").trimmed());
}

RuffleMovie::RuffleMovie(QWidget* parent, const QString& ruffleFolder)
    : MovieControl(parent), ruffleFolder_(ruffleFolder)
{
    // The layout stays empty until start() adds the view, which then fills the control with no
    // margins.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
}

RuffleMovie::~RuffleMovie() { tearDown(); }

QString RuffleMovie::defaultRuffleFolder()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/ruffle");
}

QString RuffleMovie::engineMissing()
{
    // Without these the engine ends the program instead of failing.
    QString process = qEnvironmentVariable("QTWEBENGINEPROCESS_PATH");
    // Each check falls back from its environment variable to Qt's install path, so the message
    // names the path that was actually looked at.
    if (process.isEmpty())
        process = QLibraryInfo::path(QLibraryInfo::LibraryExecutablesPath) + QStringLiteral("/QtWebEngineProcess");
    if (!QFileInfo(process).isExecutable())
        return QStringLiteral("Falta el motor web (") + process + QStringLiteral(").");
    QString resources = qEnvironmentVariable("QTWEBENGINE_RESOURCES_PATH");
    if (resources.isEmpty())
        resources = QLibraryInfo::path(QLibraryInfo::DataPath) + QStringLiteral("/resources");
    if (!QFileInfo::exists(resources + QStringLiteral("/qtwebengine_resources.pak")))
        return QStringLiteral("Faltan los recursos del motor web (") + resources + QStringLiteral(").");
    return QString();
}

void RuffleMovie::setMovie(const QString& path)
{
    // The number is taken first, even for an empty path, so from here on the reports of the movie
    // before are dropped.
    number_ = beginMovie(path);
    if (path.isEmpty()) {
        tearDown();
        return;
    }
    // Checks run in order: the web engine, Ruffle's script, then the movie file. The first reason
    // found is the one reported.
    QString why = engineMissing();
    if (why.isEmpty() && !QFileInfo::exists(ruffleFolder_ + QStringLiteral("/ruffle.js")))
        why = QStringLiteral("Faltan los archivos de Ruffle (") + ruffleFolder_ + QStringLiteral(").");
    if (why.isEmpty())
        why = unreadable(path);
    if (!why.isEmpty()) {
        // The previous movie's view goes too, so no old movie keeps playing behind the failure.
        tearDown();
        reportFailed(number_, cannotShow(why));
        return;
    }
    // start() builds the engine objects only when there are none; files_ is set after it because
    // start() may have just made it.
    start();
    files_->movie = path;
    // Reloading the same page makes Ruffle start over and fetch the new movie.swf.
    page_->load(kPageUrl);
}

void RuffleMovie::start()
{
    if (view_)
        return;
    profile_ = new QWebEngineProfile(this);  // off the record: nothing is written to disk
    profile_->setHttpAcceptLanguage(QStringLiteral("es-ES,es"));  // Ruffle's menu and messages in Spanish
    // The interceptor and the handler are children of the profile and are deleted with it in
    // tearDown.
    profile_->setUrlRequestInterceptor(new OwnSchemeOnly(profile_));
    files_ = new MovieFiles(ruffleFolder_, profile_);
    profile_->installUrlSchemeHandler(kScheme, files_);

    // The page is made on this profile, so its requests go through the interceptor and the
    // handler.
    page_ = new MoviePage(profile_, this);
    // Lets the movie's sound start without a click, as the page's autoplay setting expects.
    page_->settings()->setAttribute(QWebEngineSettings::PlaybackRequiresUserGesture, false);
    page_->setBackgroundColor(Qt::black);
    connect(page_, &MoviePage::reported, this, [this](const QString& what, const QJsonValue& detail) {
        // Any word other than "loaded" is taken as a failure, with the movie's path put into the
        // reason.
        if (what == QLatin1String("loaded")) {
            // Ruffle takes keys only once the view gains the focus after the
            // movie has started; a focus it already had is not enough.
            if (view_->hasFocus())
                view_->clearFocus();
            view_->setFocus();
            const QJsonObject m = detail.toObject();
            const QSize stage(m.value(QLatin1String("width")).toInt(), m.value(QLatin1String("height")).toInt());
            // Example: the detail {"width":550,"height":400,"frameRate":24} gives a 550 by 400
            // stage at 24 frames a second; a missing field reads as 0.
            reportLoaded(number_, stage, m.value(QLatin1String("frameRate")).toDouble());
        } else {
            reportFailed(number_, QStringLiteral("Ruffle no pudo mostrar la animación ") + Movie() +
                                      QStringLiteral(": ") + detail.toString());
        }
    });
    connect(page_, &QWebEnginePage::loadFinished, this, [this](bool ok) {
        // A page that does not load is reported as the current movie failing.
        if (!ok)
            reportFailed(number_, QStringLiteral("No se pudo abrir la página de la animación."));
    });
    connect(page_, &QWebEnginePage::renderProcessTerminated, this,
            [this](QWebEnginePage::RenderProcessTerminationStatus status, int code) {
                // A normal end of the render process is not reported.
                if (status != QWebEnginePage::NormalTerminationStatus)
                    reportFailed(number_, QStringLiteral("El motor web se detuvo (código ") + QString::number(code) +
                                              QStringLiteral(")."));
            });

    view_ = new QWebEngineView(this);
    view_->setPage(page_);
    view_->setContextMenuPolicy(Qt::NoContextMenu);  // Ruffle's own menu shows instead
    layout()->addWidget(view_);
    // Focus given to the control passes on to the view, so keys reach Ruffle.
    setFocusProxy(view_);
    // Keyboard focus starts in the movie, as the control promises.
    view_->setFocus();
}

void RuffleMovie::tearDown()
{
    // The engine wants the view gone before its page, and the page before
    // its profile.
    setFocusProxy(nullptr);
    // files_ is not deleted here because it belongs to the profile; it is only nulled below.
    delete view_;
    delete page_;
    delete profile_;
    view_ = nullptr;
    page_ = nullptr;
    profile_ = nullptr;
    // Every pointer is cleared, so start() builds afresh for the next movie and a second tearDown
    // deletes nothing twice.
    files_ = nullptr;
}

}  // namespace platform

#include "RuffleMovie.moc"
