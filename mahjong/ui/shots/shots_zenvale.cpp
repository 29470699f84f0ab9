// Renders Zenvale's windows to PNG files: shots_zenvale <output folder>.

#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <cstdio>

#include "frmMain.h"
#include "look.h"

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: shots_zenvale <output folder>\n");
        return 2;
    }
    QApplication app(argc, argv);
    QApplication::setFont(zenvale::look::font(9));
    const QDir out(QString::fromLocal8Bit(argv[1]));
    if (!out.exists() && !QDir().mkpath(out.path())) {
        std::fprintf(stderr, "cannot create %s\n", argv[1]);
        return 1;
    }

    zenvale::frmMain title;
    title.programStart(QApplication::applicationDirPath());
    QApplication::processEvents();
    const QString file = out.filePath(QStringLiteral("zenvale-title.png"));
    if (!title.grab().save(file)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
        return 1;
    }
    std::printf("%s\n", qPrintable(file));
    return 0;
}
