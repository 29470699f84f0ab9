// SPDX-License-Identifier: GPL-3.0-or-later
// shots_tiles <folder>: writes the picture gallery at 1x and at 2x as tiles-1x.png and tiles-2x.png.

#include <QDir>
#include <QGuiApplication>
#include <QTextStream>

#include "gallery.h"

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    QTextStream err(stderr);
    if (argc < 2) {
        err << "usage: shots_tiles <output folder>\n";
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    // mkpath also creates any missing parent folders.
    if (!folder.exists() && !QDir().mkpath(folder.path())) {
        err << "cannot create " << folder.path() << "\n";
        return 1;
    }

    // Shared by both ratios, so a path that fails is listed once per sheet and more if drawn
    // several times; removeDuplicates below reports each once.
    QStringList missing;
    for (const int ratio : {1, 2}) {
        const QImage sheet = renderGallery(ratio, missing);
        const QString file = folder.filePath(QStringLiteral("tiles-%1x.png").arg(ratio));
        // A failed save stops at once, before any later sheet and before missing pictures are
        // reported.
        if (!sheet.save(file)) {
            err << "cannot write " << file << "\n";
            return 1;
        }
    }
    missing.removeDuplicates();
    for (const QString &path : missing)
        err << "picture does not load: " << path << "\n";
    // Both PNGs are already written, yet any picture that failed to load makes the exit status 1.
    return missing.isEmpty() ? 0 : 1;
}
