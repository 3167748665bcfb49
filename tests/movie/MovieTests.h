#pragma once
// What the movie tests share: the built movies, a measure of what a picture
// shows, and the program folder with the movies in place.
#include "AppFixture.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QSet>

constexpr int kStartUp = 60000;  // ms; the engine starts slowly on a busy machine

inline QString builtMovie(const QString& name)
{
    return QStringLiteral(TROVELIN_BUILT_FILES_DIR "/Flash/") + name;
}

inline int colourCount(const QImage& picture)
{
    QSet<QRgb> seen;
    const QImage image = picture.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < image.height(); y += 2)
        for (int x = 0; x < image.width(); x += 2)
            seen.insert(image.pixel(x, y));
    return seen.size();
}

// The windows as the program opens them, with the movies in the program
// folder.
struct RealMovieWindows : AppFixture {
    void copyMovies()
    {
        QDir().mkpath(filePath(QStringLiteral("Flash")));
        for (const char* name : {"Tetriswm2.swf", "Parlowen.swf"})
            ASSERT_TRUE(QFile::copy(builtMovie(QString::fromLatin1(name)),
                                    filePath(QStringLiteral("Flash/") + QString::fromLatin1(name))));
    }
};
