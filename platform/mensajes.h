#pragma once
// Message boxes of the original programs, as a narrow service: the GUI shows a dialog, the engine
// writes a line to standard error, tests record the calls.

#include <ostream>
#include <string>
#include <vector>

namespace plataforma {

enum class Botones { Aceptar, AceptarCancelar, SiNo, SiNoCancelar };
enum class Respuesta { Aceptar, Cancelar, Si, No };

class ServicioMensajes {
  public:
    virtual ~ServicioMensajes() = default;
    // texto and titulo are UTF-8.
    virtual Respuesta Mostrar(const std::string& texto, const std::string& titulo,
                              Botones botones = Botones::Aceptar) = 0;
};

// Keeps every call and answers with a fixed reply; for tests.
class MensajesRegistrados : public ServicioMensajes {
  public:
    struct Llamada {
        std::string texto;
        std::string titulo;
        Botones botones;
    };

    explicit MensajesRegistrados(Respuesta respuesta = Respuesta::Aceptar)
        : respuesta_(respuesta) {}
    Respuesta Mostrar(const std::string& texto, const std::string& titulo,
                      Botones botones = Botones::Aceptar) override;

    const std::vector<Llamada>& Llamadas() const { return llamadas_; }

  private:
    Respuesta respuesta_;
    std::vector<Llamada> llamadas_;
};

// One line "titulo: texto" per message on a stream (standard error by default); answers Aceptar.
class MensajesFlujo : public ServicioMensajes {
  public:
    MensajesFlujo();
    explicit MensajesFlujo(std::ostream& salida) : salida_(&salida) {}
    Respuesta Mostrar(const std::string& texto, const std::string& titulo,
                      Botones botones = Botones::Aceptar) override;

  private:
    std::ostream* salida_;
};

}  // namespace plataforma
