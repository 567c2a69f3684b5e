/*
 * Writes the model to a stream in one pass: head and defaults, drawings, polygons, then the
 * building walked downwards, each object's block before those of its children. ExportarBDL puts
 * that stream on a filter that turns line feeds into CR LF and remembers write failures, and the
 * filter on a raw file buffer. ContornosSinBloque travels down the same walk and gathers the
 * elements whose outline has no block, so missing outlines are judged only after everything is
 * written.
 */
#include "geometry/principal/exportar_bdl.h"

#include <cstring>
#include <fstream>
#include <optional>
#include <streambuf>
#include <string_view>
#include <vector>

#include "common/bd_planos.h"
#include "common/bd_poligonos.h"
#include "common/cambios.h"
#include "common/contenedor.h"
#include "common/fichero_log.h"
#include "common/lista_textos.h"
#include "common/mensajes_aerovia.h"
#include "common/poligono.h"
#include "common/servicios_ui.h"
#include "envelope/muro_cubierta.h"
#include "geometry/principal/estado_ventana_principal.h"
#include "library/directorios.h"
#include "model/defectos.h"
#include "model/edificio.h"
#include "model/espacio.h"
#include "platform/codificacion.h"

namespace {

// The ObtenerTipo value that, together with the class MuroCubierta, selects the roof block in the
// exchange form.
constexpr int kTipoCubierta = 8;

const std::string kRayaLarga = "$ " + std::string(66, '-');
const std::string kRayaCorta = "$ " + std::string(35, '-');

// The season schedules that the operating conditions name, written as they are.
constexpr std::string_view kHorariosTemporada =
    "\"SSHDV\" = DAY-SCHEDULE-PD\n"
    "  TYPE  = FRACTION\n"
    "  VALUES  = ( 0)\n"
    "  ..\n"
    "\"SSHDI\" = DAY-SCHEDULE-PD\n"
    "  TYPE  = FRACTION\n"
    "  VALUES  = ( 1)\n"
    "  ..\n"
    "\"SSHSV\" = WEEK-SCHEDULE-PD\n"
    "  TYPE  = FRACTION\n"
    "  DAY-SCHEDULES = ( \"SSHDV\")\n"
    "  ..\n"
    "\"SSHSI\" = WEEK-SCHEDULE-PD\n"
    "  TYPE  = FRACTION\n"
    "  DAY-SCHEDULES = ( \"SSHDI\")\n"
    "  ..\n"
    "\"SSHA\" = SCHEDULE-PD\n"
    "  TYPE  = FRACTION\n"
    "  MONTH = ( 3, 10, 12)\n"
    "  DAY   = ( 31, 31, 31)\n"
    "  WEEK-SCHEDULES = ( \"SSHSI\", \"SSHSV\", \"SSHSI\")\n"
    "  ..\n";

// Writes through to a file, each line feed as carriage return and line feed (one already preceded
// by a carriage return stays as it is), so the export holds no copy of its text.
class SalidaCrLf : public std::streambuf {
  public:
    // The target buffer is borrowed and has to outlive this object. No put area is set, so single
    // characters arrive through overflow.
    explicit SalidaCrLf(std::streambuf& destino) : destino_(destino) {}

    // Stays true from the first short write on; ExportarBDL asks after closing the file.
    bool Fallo() const { return fallo_; }

  protected:
    // End of file carries no character and counts as success. A real character goes through
    // xsputn, so line feeds are handled in one place.
    int_type overflow(int_type c) override {
        if (traits_type::eq_int_type(c, traits_type::eof())) {
            return traits_type::not_eof(c);
        }
        const char caracter = traits_type::to_char_type(c);
        return xsputn(&caracter, 1) == 1 ? c : traits_type::eof();
    }

    // Cuts the text at line feeds, passes each run whole and writes the line end itself: for
    // "a\nb" the target gets "a", CR LF, "b". The last byte passed is kept between calls, so a
    // carriage return that ended one call still counts for a line feed that opens the next.
    std::streamsize xsputn(const char* s, std::streamsize n) override {
        const char* const fin = s + n;
        while (s < fin && !fallo_) {
            const auto* linea = static_cast<const char*>(std::memchr(s, '\n', fin - s));
            const char* tramo = linea != nullptr ? linea : fin;
            Pasar(s, tramo - s);
            if (linea != nullptr) {
                Pasar(anterior_ == '\r' ? "\n" : "\r\n", anterior_ == '\r' ? 1 : 2);
            }
            s = linea != nullptr ? linea + 1 : fin;
        }
        return fallo_ ? 0 : n;
    }

    int sync() override { return destino_.pubsync(); }

  private:
    // Every byte for the target goes through here. An empty run leaves early, because s[n - 1]
    // would read before the text and replace the remembered byte.
    void Pasar(const char* s, std::streamsize n) {
        if (n == 0) {
            return;
        }
        // The || stops at an earlier failure, so nothing more is sent after a short write.
        fallo_ = fallo_ || destino_.sputn(s, n) != n;
        anterior_ = s[n - 1];
    }

    std::streambuf& destino_;
    char anterior_ = '\0';
    bool fallo_ = false;
};

void Titulo(std::ostream& salida, std::string_view titulo) {
    salida << kRayaCorta << '\n' << titulo << '\n' << kRayaCorta << "\n$\n";
}

// The children of a container, each found again by its name; a name no longer found is skipped.
template <typename Accion>
void PorNombre(ObjetoBase& padre, Accion accion) {
    const auto* contenedor = dynamic_cast<const Contenedor*>(&padre);
    if (contenedor == nullptr) {
        return;
    }
    // The names are copied out before the first action and each child is looked up just before its
    // turn, so no list of child pointers has to survive what the actions do to the model.
    ListaTextos nombres;
    contenedor->ListarNombres(nombres);
    for (const std::string& nombre : nombres) {
        if (ObjetoBase* hijo = padre.BuscarPorNombre(nombre)) {
            accion(*hijo);
        }
    }
}

// Elements whose block names an outline that the polygon list does not write (there is none of
// that name, or it has fewer than three vertices): the file would name a block it does not hold.
class ContornosSinBloque {
  public:
    void Comprobar(const ObjetoBase& elemento) {
        std::string nombre;
        elemento.ObtenerTexto("Poligono", nombre);
        // Starts as green: if ObtenerColor leaves it untouched, the element counts as naming no
        // outline.
        PropiedadColor color = kColorVerde;
        elemento.ObtenerColor("Poligono", color);
        if (nombre.empty() || nombre == "Ninguno" || color == kColorVerde) {
            return;  // the block names no outline of its own
        }
        // The cast gives null both for a name that is not found and for an object of another
        // class. An outline of two vertices is reported, one of three passes.
        const auto* poligono =
            dynamic_cast<const Poligono*>(bdPoligonos::Instancia().BuscarPoligono(nombre));
        if (poligono == nullptr || poligono->NumeroVertices() < 3) {
            faltan_.push_back(elemento.ObtenerNombre() + " (" + nombre + ")");
        }
    }

    // "" when every outline named was written.
    std::string Texto() const {
        // Limits the message to ten entries: twelve missing outlines give ten joined by commas,
        // then " y 2 más". The text is Windows-1252 and the caller converts it for display.
        constexpr std::size_t kMostrados = 10;
        std::string texto;
        for (std::size_t i = 0; i < faltan_.size() && i < kMostrados; ++i) {
            texto += (i == 0 ? "" : ", ") + faltan_[i];
        }
        if (faltan_.size() > kMostrados) {
            texto += " y " + std::to_string(faltan_.size() - kMostrados) + " m\xE1s";
        }
        return texto;
    }

  private:
    std::vector<std::string> faltan_;
};

// The project form is tested first, so a roof has no special case there. In the exchange form the
// roof block needs both the class and the type; a MuroCubierta of another type gets the ordinary
// block. The windows follow directly after their enclosure.
void EscribirCerramiento(std::ostream& salida, ObjetoBase& cerramiento, bool formaProyecto,
                         ContornosSinBloque& contornos) {
    contornos.Comprobar(cerramiento);
    if (formaProyecto) {
        cerramiento.EscribirBDLAlternativo(salida);
    } else if (auto* cubierta = dynamic_cast<MuroCubierta*>(&cerramiento);
               cubierta != nullptr && cerramiento.ObtenerTipo() == kTipoCubierta) {
        cubierta->EscribirBDLComoCubierta(salida);
    } else {
        cerramiento.EscribirBDL(salida);
    }
    PorNombre(cerramiento, [&](ObjetoBase& ventana) { ventana.EscribirBDL(salida); });
}

void EscribirEspacio(std::ostream& salida, ObjetoBase& espacio, bool formaProyecto,
                     ContornosSinBloque& contornos) {
    // Duplicates go before the enclosures' names are listed, and before the multiplier test, so a
    // space that is then left out is cleaned as well.
    if (auto* e = dynamic_cast<Espacio*>(&espacio)) {
        e->EliminarElementosDuplicados();
    }
    int multiplicado = 0;
    espacio.ObtenerEntero("Multiplicado", multiplicado);
    // Leaving here drops the space's enclosures and windows too, and skips the outline check,
    // since no block of theirs names one in the file. With Multiplicado 2 the project form writes
    // nothing, the exchange form the whole space.
    if (formaProyecto && multiplicado != 0) {
        return;
    }
    // The exchange form writes the same SPACE block: without it every space, and with it every
    // enclosure and window, would be lost to the reader.
    contornos.Comprobar(espacio);
    espacio.EscribirBDL(salida);
    PorNombre(espacio, [&](ObjetoBase& cerramiento) {
        EscribirCerramiento(salida, cerramiento, formaProyecto, contornos);
    });
}

void EscribirProyecto(std::ostream& salida, EstadoVentanaPrincipal& estado, bool formaProyecto,
                      ContornosSinBloque& contornos) {
    salida << kRayaLarga << "\n$ Fichero de entrada de datos PAVEX\n$PROGRAM = PAVEX\n"
           << kRayaLarga << "\n$\n";
    Titulo(salida, "$          Datos Generales");
    Titulo(salida, "$         Valores por Defecto");
    if (estado.defectos != nullptr) {
        estado.defectos->EscribirBDL(salida);
    }
    Titulo(salida, "$         Espacio de Trabajo");
    // The banner's last "$" has no line end: the drawing list's banner goes on that line.
    salida << "\n$\n" << kRayaCorta << "\n$      Datos de Base de Datos\n" << kRayaCorta << "\n$";
    // The polygons go out ahead of the building, so an outline stands in the file before the
    // floors, spaces and enclosures that name it.
    bdPlanos::Instancia().EscribirBDL(salida);
    bdPoligonos::Instancia().EscribirBDL(salida);

    Edificio& edificio = ObtenerEdificio("Edificio");
    estado.edificio = &edificio;
    // The text is Windows-1252: \xC9 is the accented capital E, and the escape ends there because
    // T is no hexadecimal digit.
    salida << kRayaLarga << "\n$ DATOS GEOM\xC9TRICOS \n" << kRayaLarga << '\n';
    edificio.EscribirBDL(salida);
    // The nested walks give the order floor, space, enclosure, window. Floors have their outline
    // checked here, spaces and enclosures in their own writers; windows are not checked.
    PorNombre(edificio, [&](ObjetoBase& planta) {
        contornos.Comprobar(planta);
        planta.EscribirBDL(salida);
        PorNombre(planta, [&](ObjetoBase& espacio) {
            EscribirEspacio(salida, espacio, formaProyecto, contornos);
        });
    });

    salida << kRayaLarga << "\n$  CONDICIONES OPERACIONALES \n"
           << kRayaLarga << "\n\n"
           << kHorariosTemporada;
    salida << kRayaLarga << "\n$ Final del fichero \n" << kRayaLarga << '\n';
    // The file ends on this mark, with no line end after it.
    salida << kRayaCorta << "\n$      Fin del Fichero de Datos\n" << kRayaCorta << "\n$#?\xBF";
}

void MostrarError(const std::string& texto) {
    MensajesAerovia().Mostrar(texto, "Error");
}

}  // namespace

bool ExportarBDL(EstadoVentanaPrincipal& estado, const std::string& ruta) {
    const bool formaProyecto =
        ruta == Directorios::Instancia().RutaProyectos("NewBDL.inp").string();
    std::filebuf fichero;
    // Binary, because SalidaCrLf already makes the line ends: a text-mode file on Windows would
    // turn CR LF into CR CR LF.
    if (fichero.open(ruta, std::ios::out | std::ios::binary | std::ios::trunc) == nullptr) {
        MostrarError("No se puede abrir el fichero");
        return false;
    }
    const FicheroLog::UnaEscritura unaEscritura;
    SalidaCrLf crlf(fichero);
    std::ostream salida(&crlf);
    ContornosSinBloque contornos;
    EscribirProyecto(salida, estado, formaProyecto, contornos);
    // Flush, close, then test: the file buffer may still hold text, so an error such as a full
    // disk can first show in close.
    salida.flush();
    const bool cerrado = fichero.close() != nullptr;
    if (crlf.Fallo() || salida.fail() || !cerrado) {
        MostrarError("No se ha podido escribir el fichero " + ruta +
                     ": el proyecto no se ha guardado.");
        return false;
    }
    // The rest is written; what names an outline the file lacks is not saved whole. The names
    // are the model's Windows-1252, the box's text UTF-8 as the path already is.
    if (const std::string faltan = contornos.Texto(); !faltan.empty()) {
        MostrarError("El fichero " + ruta +
                     plataforma::Utf8DesdeCp1252(" nombra contornos que no se pueden escribir (no "
                                                 "existen o tienen menos de tres v\xE9rtices): " +
                                                 faltan +
                                                 ". El proyecto no se ha guardado completo."));
        return false;
    }
    return true;
}

void GenerarBDL1Click(EstadoVentanaPrincipal& estado) {
    DialogoGuardar dialogo;
    dialogo.titulo = "Guardar";
    dialogo.filtro = "Ficheros PAVEX (*.cte)|*.CTE";
    dialogo.extension = "cte";
    dialogo.carpetaInicial = Directorios::Instancia().RutaProyectos("");
    dialogo.nombreFichero = estado.rutaExportacion;
    const std::optional<std::string> elegido = ServiciosActuales().PedirFicheroGuardar(dialogo);
    if (!elegido) {
        return;
    }
    // A confirmed but empty choice keeps the earlier path, and the export goes there.
    if (!elegido->empty()) {
        estado.rutaExportacion = *elegido;
    }
    // A file written with outlines missing also answers false, so the project stays marked as
    // changed.
    if (ExportarBDL(estado, estado.rutaExportacion)) {
        Cambios::Instancia().PonerLogico("Cambios", false);
    }
}
