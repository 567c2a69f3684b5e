#pragma once
// A picture of a widget kept for the reader of a test run, at a path relative to the test's
// working folder (beside its executable), which every run of the build shares. It is written
// whole: saved under a name of this process first and then put in place, so that a run never
// leaves, or shows, a picture another run is still writing.

#include <unistd.h>

#include <QDir>
#include <QFileInfo>
#include <QPixmap>
#include <QString>
#include <QWidget>

#include <filesystem>
#include <string>
#include <system_error>

inline bool GuardarCaptura(QWidget& widget, const QString& ruta) {
    QDir().mkpath(QFileInfo(ruta).path());
    const QString propia = ruta + "." + QString::number(::getpid()) + ".png";
    if (!widget.grab().save(propia, "PNG")) {
        return false;
    }
    std::error_code error;
    std::filesystem::rename(propia.toStdString(), ruta.toStdString(), error);
    if (error) {
        std::filesystem::remove(propia.toStdString(), error);
        return false;
    }
    return true;
}
