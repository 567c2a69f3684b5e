#pragma once
// Fixture of the import and tree tests: every kind the import creates registered with the
// factory (as the program's start-up will), the libraries the walls reach installed, a recording
// scene, UI services that note where the import lets the windows repaint, the error list in a
// folder of the case's own, and a fresh window state.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "common/escena_registrada.h"
#include "common/leer_bdl.h"
#include "common/mensajes_aerovia.h"
#include "common/servicios_ui.h"
#include "common/tests/prueba_lista_errores.h"
#include "data/tests/muestra.h"
#include "generaldata/datos_generales.h"
#include "generaldata/tests/prueba_generales.h"
#include "geometry/principal/estado_ventana_principal.h"
#include "geometry/principal/importar_bdl.h"
#include "geometry/principal/tests/registro_tipos.h"
#include "model/edificio.h"

// Notes, each time the windows may repaint, how many scene calls had been made by then.
class ServiciosQueAnotan : public ServiciosUI {
  public:
    explicit ServiciosQueAnotan(const EscenaRegistrada& escena) : escena_(escena) {}
    void ProcesarMensajesPendientes() override { momentos.push_back(escena_.Llamadas().size()); }

    std::vector<std::size_t> momentos;

  private:
    const EscenaRegistrada& escena_;
};

template <typename Base>
class PruebaImportacionSobre : public PruebaListaErroresSobre<PruebaGeneralesSobre<Base>> {
  protected:
    void SetUp() override {
        PruebaListaErroresSobre<PruebaGeneralesSobre<Base>>::SetUp();
        RegistrarTiposDelPrograma();
        PonerEscenaActual(&escena_);
        PonerServiciosUI(&servicios_);
        estado_ = std::make_unique<EstadoVentanaPrincipal>();
    }

    void TearDown() override {
        estado_.reset();
        PruebaListaErroresSobre<PruebaGeneralesSobre<Base>>::TearDown();
    }

    void Importar(std::string_view texto) {
        const auto lector = LeerBDL::CrearDeTexto(texto, OpcionesLectorAerovia());
        ImportarBDL(*estado_, *lector);
    }

    // The shipped sample project as the controller hands it over: its general data read first.
    void ImportarMuestra() {
        lectorMuestra_ = std::make_unique<LeerBDL>(muestra::kBdl, OpcionesLectorAerovia());
        ASSERT_NE(lectorMuestra_->Contenido(), nullptr);
        DatosGenerales::Instancia().LeerDeBDL(
            *muestra::Bloque(*lectorMuestra_, {"DATOS GENERALES", "GENERAL-DATA"}));
        ImportarBDL(*estado_, *lectorMuestra_);
    }

    void PonerTipoVivienda(std::string_view tipo) {
        DatosGenerales::Instancia().PonerTexto("TipoVivienda", tipo);
    }

    Edificio& ElEdificio() { return ObtenerEdificio("Edificio"); }

    // Names of the drawings added, in order, with "*" where the windows could repaint.
    std::string Secuencia() const {
        std::string s;
        std::size_t m = 0;
        const auto& llamadas = escena_.Llamadas();
        for (std::size_t i = 0; i <= llamadas.size(); ++i) {
            for (; m < servicios_.momentos.size() && servicios_.momentos[m] == i; ++m) {
                s += s.empty() ? "*" : " *";
            }
            if (i < llamadas.size() && llamadas[i].operacion == OperacionEscena::Anadir) {
                s += (s.empty() ? "" : " ") + llamadas[i].elemento;
            }
        }
        return s;
    }

    EscenaRegistrada escena_;
    ServiciosQueAnotan servicios_{escena_};
    std::unique_ptr<EstadoVentanaPrincipal> estado_;
    std::unique_ptr<LeerBDL> lectorMuestra_;
};

using PruebaImportacion = PruebaImportacionSobre<::testing::Test>;
template <typename Caso>
using PruebaImportacionCon = PruebaImportacionSobre<::testing::TestWithParam<Caso>>;

namespace prueba_importacion {

// One block: its header, the lines given and "..".
inline std::string Bloque(std::string_view nombre, std::string_view palabra,
                          std::string_view lineas = "") {
    std::string b = "\"" + std::string(nombre) + "\" = " + std::string(palabra) + "\n";
    if (!lineas.empty()) {
        b += "   " + std::string(lineas) + "\n";
    }
    return b + "   ..\n";
}

// The children's names, each followed by its own children within the brackets of its level:
// floors { spaces { enclosures ( windows ) } }.
inline std::string Estructura(const ObjetoBase& padre, int nivel = 0) {
    static constexpr const char* kAbre[] = {"{", "{", "(", ""};
    static constexpr const char* kCierra[] = {"}", "}", ")", ""};
    std::string s;
    for (int i = 0; i < padre.NumeroHijos(); ++i) {
        const ObjetoBase& hijo = *padre.ObtenerHijo(i);
        s += (s.empty() ? "" : " ") + hijo.ObtenerNombre();
        if (nivel < 3 && hijo.NumeroHijos() > 0) {
            s += kAbre[nivel] + Estructura(hijo, nivel + 1) + kCierra[nivel];
        }
    }
    return s;
}

}  // namespace prueba_importacion
