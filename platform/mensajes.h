#pragma once
// Message boxes as a narrow service: the GUI shows a dialog, the engine writes a line to standard
// error, tests record the calls.

#include <ostream>
#include <string>
#include <vector>

namespace plataforma {

// SiNoPorDefectoNo: "Sí" and "No", with "No" the answer of Enter, Escape and the close box, for
// a question whose "Sí" loses something.
enum class Botones { Aceptar, AceptarCancelar, SiNo, SiNoCancelar, SiNoPorDefectoNo };
enum class Respuesta { Aceptar, Cancelar, Si, No };
// The box's icon: the system's information, error or exclamation sign, or none.
enum class Icono { Ninguno, Informacion, Error, Aviso };

class ServicioMensajes {
  public:
    virtual ~ServicioMensajes() = default;
    // texto and titulo are UTF-8.
    virtual Respuesta Mostrar(const std::string& texto, const std::string& titulo,
                              Botones botones = Botones::Aceptar, Icono icono = Icono::Ninguno) = 0;
};

// Keeps every call and answers with a fixed reply; for tests.
class MensajesRegistrados : public ServicioMensajes {
  public:
    struct Llamada {
        std::string texto;
        std::string titulo;
        Botones botones;
        Icono icono;
    };

    explicit MensajesRegistrados(Respuesta respuesta = Respuesta::Aceptar)
        : respuesta_(respuesta) {}
    Respuesta Mostrar(const std::string& texto, const std::string& titulo,
                      Botones botones = Botones::Aceptar, Icono icono = Icono::Ninguno) override;

    const std::vector<Llamada>& Llamadas() const { return llamadas_; }

  private:
    Respuesta respuesta_;
    std::vector<Llamada> llamadas_;
};

// One line "titulo: texto" per message (no icon) (standard error by default); answers Aceptar.
class MensajesFlujo : public ServicioMensajes {
  public:
    MensajesFlujo();
    explicit MensajesFlujo(std::ostream& salida) : salida_(&salida) {}
    Respuesta Mostrar(const std::string& texto, const std::string& titulo,
                      Botones botones = Botones::Aceptar, Icono icono = Icono::Ninguno) override;

  private:
    std::ostream* salida_;
};

}  // namespace plataforma
