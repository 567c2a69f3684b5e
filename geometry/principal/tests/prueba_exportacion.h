#pragma once
// Fixture of the export tests: the import's fixture inside a project of the case's own (the
// command line names its XML file, so the projects folder is the case's), with a save dialog
// that answers what the case sets, and the project loads the controller makes before an import.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "common/leer_bdl.h"
#include "common/mensajes_aerovia.h"
#include "common/servicios_ui_registrados.h"
#include "generaldata/datos_generales.h"
#include "geometry/principal/programa_escritorio.h"
#include "geometry/principal/tests/prueba_importacion.h"
#include "library/directorios.h"
#include "library/gestor_bd.h"
#include "library/libreria_cerramientos.h"
#include "library/libreria_condiciones.h"
#include "model/servicios_espacio.h"
#include "platform/ficheros.h"
#include "platform/linea_comandos.h"

template <typename Base>
class PruebaExportacionSobre : public PruebaImportacionSobre<Base> {
  protected:
    void SetUp() override {
        PruebaImportacionSobre<Base>::SetUp();
        std::filesystem::create_directories(CarpetaProyectos() / "Caso");
        plataforma::FijarLineaComandos((CarpetaProyectos() / "Caso" / "caso.xml").string());
        Directorios::LiberarInstancia();
        PonerServiciosUI(&dialogo_);
        PonerServiciosEspacio(&espacios_);
    }

    void TearDown() override {
        programa_.reset();
        plataforma::FijarLineaComandos("");
        PruebaImportacionSobre<Base>::TearDown();
    }

    std::filesystem::path CarpetaProyectos() const {
        return this->Carpeta() / "obra" / "Proyectos";
    }
    // The path that selects the project form.
    std::string RutaFormaProyecto() const {
        return Directorios::Instancia().RutaProyectos("NewBDL.inp").string();
    }

    static std::string LeerBytes(const std::filesystem::path& ruta) {
        return plataforma::LeerFichero(ruta).value_or("");
    }
    // The file with LF line ends.
    static std::string LeerTexto(const std::filesystem::path& ruta) {
        std::string texto = LeerBytes(ruta);
        std::erase(texto, '\r');
        return texto;
    }

    // What a run holds of a project before its import: the general data and the project's own
    // libraries, which the controller reads, and its operating conditions in the standard
    // library, which the first import of the project put there.
    void CargarDatosYLibrerias(LeerBDL& lector) {
        lector.Rebobinar();
        std::string nombre;
        if (lector.SiguienteNombreObjeto("GENERAL-DATA", nombre)) {
            PonerComillas(nombre);
            bool encontrado = false;
            const auto bloque = LeerBDL::CrearDeObjeto(lector, "GENERAL-DATA", nombre, encontrado);
            if (encontrado) {
                DatosGenerales::Instancia().LeerDeBDL(*bloque);
            }
        }
        programa_ = std::make_unique<GestorBD>("Programa", 3);
        programa_->LeerDeBDL(lector);
        lector.Rebobinar();
        bdCondicionOperacion::Instancia(0)->LeerDeBDL(lector);
    }

    // The project text with its general data and libraries, imported as the program does.
    void ImportarProyecto(std::string_view texto) {
        const auto lector = LeerBDL::CrearDeTexto(texto, OpcionesLectorAerovia());
        CargarDatosYLibrerias(*lector);
        ImportarBDL(*this->estado_, *lector);
    }

    ServiciosUIRegistrados dialogo_;
    ServiciosEspacioDelPrograma espacios_;
    std::unique_ptr<GestorBD> programa_;
};

using PruebaExportacion = PruebaExportacionSobre<::testing::Test>;
template <typename Caso>
using PruebaExportacionCon = PruebaExportacionSobre<::testing::TestWithParam<Caso>>;
