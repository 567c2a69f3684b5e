#pragma once
// Test helper: sets (or, with nothing, removes) an environment variable for the life of the object
// and restores it afterwards.

#include <cstdlib>
#include <optional>
#include <string>

namespace plataforma::pruebas {

class VariableTemporal {
  public:
    VariableTemporal(const char* nombre, const std::optional<std::string>& valor)
        : nombre_(nombre) {
        if (const char* antes = std::getenv(nombre)) {
            antes_ = antes;
        }
        Poner(valor);
    }
    ~VariableTemporal() { Poner(antes_); }
    VariableTemporal(const VariableTemporal&) = delete;
    VariableTemporal& operator=(const VariableTemporal&) = delete;

  private:
    void Poner(const std::optional<std::string>& valor) {
        if (valor) {
            ::setenv(nombre_.c_str(), valor->c_str(), 1);
        } else {
            ::unsetenv(nombre_.c_str());
        }
    }

    std::string nombre_;
    std::optional<std::string> antes_;
};

}  // namespace plataforma::pruebas
