#pragma once
// Test helper shared by the number and reader tests.

#include <unistd.h>

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

// Switches the process to a locale whose decimal separator is a comma, for the life of the
// object. When the machine has no such locale compiled, one is built in a scratch folder from
// the system's locale sources, if they are there.
class LocaleComa {
  public:
    LocaleComa() {
        if (Poner()) {
            return;
        }
        namespace fs = std::filesystem;
        if (!fs::exists("/usr/share/i18n/locales/es_ES") || !fs::exists("/usr/bin/localedef")) {
            return;
        }
        carpeta_ = fs::temp_directory_path() / ("at_locale_" + std::to_string(::getpid()));
        fs::create_directories(carpeta_);
        const std::string orden = "localedef -i es_ES -f UTF-8 '" +
                                  (carpeta_ / "es_ES.UTF-8").string() + "' >/dev/null 2>&1";
        if (std::system(orden.c_str()) != 0 && !fs::exists(carpeta_ / "es_ES.UTF-8")) {
            return;
        }
        ::setenv("LOCPATH", carpeta_.c_str(), 1);
        Poner();
    }
    ~LocaleComa() {
        std::setlocale(LC_ALL, "C");
        if (!carpeta_.empty()) {
            ::unsetenv("LOCPATH");
            std::error_code ec;
            std::filesystem::remove_all(carpeta_, ec);
        }
    }
    LocaleComa(const LocaleComa&) = delete;
    LocaleComa& operator=(const LocaleComa&) = delete;

    bool Activa() const { return activa_; }

  private:
    bool Poner() {
        for (const char* nombre : {"es_ES.UTF-8", "es_ES.utf8", "es_ES", "de_DE.UTF-8"}) {
            if (std::setlocale(LC_ALL, nombre) != nullptr &&
                std::string(std::localeconv()->decimal_point) == ",") {
                activa_ = true;
                return true;
            }
        }
        std::setlocale(LC_ALL, "C");
        return false;
    }

    std::filesystem::path carpeta_;
    bool activa_ = false;
};
