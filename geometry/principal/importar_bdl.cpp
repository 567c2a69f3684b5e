#include "geometry/principal/importar_bdl.h"

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <string_view>

#include "common/bd_poligonos.h"
#include "common/fichero_log.h"
#include "common/leer_bdl.h"
#include "common/lista_textos.h"
#include "common/servicios_ui.h"
#include "envelope/muro.h"
#include "envelope/muro_cubierta.h"
#include "envelope/ventana.h"
#include "generaldata/datos_generales.h"
#include "geometry/principal/condicion_por_vivienda.h"
#include "geometry/principal/estado_ventana_principal.h"
#include "geometry/principal/planta_actual.h"
#include "library/libreria_condiciones.h"
#include "library/libreria_descripciones.h"
#include "library/libreria_horarios.h"
#include "library/libreria_horarios_anuales.h"
#include "model/defectos.h"
#include "model/edificio.h"
#include "model/espacio.h"
#include "model/planta.h"

namespace {

struct Nivel {
    std::string_view palabra;  // of the headers
    std::string_view bloque;   // the keyword text that locates the block
    int tipo;                  // given to the factory
    bool conVentanas;
};

constexpr Nivel kPlanta = {"FLOOR", "FLOOR", 1, false};
constexpr Nivel kEspacio = {"SPACE", "SPACE ", 2, false};
constexpr Nivel kVentana = {"WINDOW", "WINDOW ", 4, false};

// The enclosures of a space, in the order they are read.
constexpr Nivel kCerramientos[] = {
    {"EXTERIOR-WALL", "EXTERIOR-WALL ", 3, true},
    {"TROMBE-WALL", "TROMBE-WALL ", 41, true},
    {"INTERIOR-WALL", "INTERIOR-WALL ", 5, true},
    {"UNDERGROUND-WALL", "UNDERGROUND-WALL ", 6, false},
    {"ROOF", "ROOF ", 8, true},
};

void ProcesarMensajes() {
    ServiciosActuales().ProcesarMensajesPendientes();
}

std::string Cabecera(std::string_view nombre, std::string_view palabra) {
    return "\"" + std::string(nombre) + "\" = " + std::string(palabra);
}

// The block of that keyword and name, located as the file writes it; null when it cannot be cut.
std::unique_ptr<LeerBDL> Bloque(const LeerBDL& lector, std::string_view palabra,
                                std::string nombre) {
    if (nombre.empty()) {
        return nullptr;
    }
    PonerComillas(nombre);
    bool encontrado = false;
    auto bloque = LeerBDL::CrearDeObjeto(lector, palabra, nombre, encontrado);
    return encontrado ? std::move(bloque) : nullptr;
}

void CalcularGeometria(ObjetoBase& elemento) {
    if (auto* planta = dynamic_cast<Planta*>(&elemento)) {
        planta->CalcularGeometria3D();
    } else if (auto* espacio = dynamic_cast<Espacio*>(&elemento)) {
        espacio->CalcularGeometria3D();
    } else if (auto* muro = dynamic_cast<Muro*>(&elemento)) {
        muro->CalcularGeometria3D();
    } else if (auto* ventana = dynamic_cast<Ventana*>(&elemento)) {
        ventana->CalcularGeometria3D();
    }
}

enum class Lectura { Leido, Saltado, SinBloque };

class Importacion {
  public:
    Importacion(EstadoVentanaPrincipal& estado, LeerBDL& lector)
        : estado_(estado), lector_(lector) {}

    void Ejecutar();

  private:
    void LeerDefectos();
    void LeerLibrerias();
    void LeerEdificio();
    void LeerPlantas();
    void LeerEspacios(Planta& planta, const std::string& nombrePlanta);
    void LeerCerramientos(Espacio& espacio, Planta& planta, const std::string& nombreEspacio,
                          std::size_t inicioEspacio, std::size_t finEspacio);
    void LeerVentanas(ObjetoBase& cerramiento, std::string_view palabra, const std::string& nombre,
                      std::size_t finEspacio);
    void LlenarSelectorPlantas();

    // Creates the element under its parent and lets it read its block and draw itself.
    Lectura LeerElemento(ObjetoBase& padre, const Nivel& nivel, const std::string& nombre,
                         ObjetoBase*& elemento);
    // Reads the next n headers found from the cursor under the parent; after each element read,
    // `despues` reads what it holds and the cursor goes back to just past its header. A block
    // that cannot be cut out ends the walk.
    template <typename Despues>
    void LeerCabeceras(ObjetoBase& padre, const Nivel& nivel, std::string_view busqueda, int n,
                       Despues despues);

    EstadoVentanaPrincipal& estado_;
    LeerBDL& lector_;
    // Names read so far, per keyword, as the file writes them.
    std::map<std::string, std::set<std::string>, std::less<>> leidos_;
};

void Importacion::Ejecutar() {
    estado_.datosGenerales = &DatosGenerales::Instancia();
    LeerDefectos();
    ProcesarMensajes();
    ProcesarMensajes();
    LeerLibrerias();
    ProcesarMensajes();
    ProcesarMensajes();
    estado_.poligonos = &bdPoligonos::Instancia();
    estado_.poligonos->LeerDeBDL(lector_);
    ProcesarMensajes();
    LeerEdificio();
    ProcesarMensajes();
    LeerPlantas();
    ProcesarMensajes();
    LlenarSelectorPlantas();
    ProcesarMensajes();
}

void Importacion::LeerDefectos() {
    if (lector_.ContarClave("DEFECTOS") == 0) {
        return;
    }
    lector_.Rebobinar();
    std::string nombre;
    lector_.SiguienteNombreObjeto("DEFECTOS", nombre);
    if (const auto bloque = Bloque(lector_, "DEFECTOS", nombre)) {
        estado_.defectos->LeerDeBDL(*bloque);
    }
}

void Importacion::LeerLibrerias() {
    bdDescripcionCondicion::Instancia().LeerDeBDL(lector_);
    bdCondicionOperacion::Instancia(0)->LeerDeBDL(lector_);
    lector_.Rebobinar();
    // Annual schedules copy their week and day schedules while they are read; only they stay.
    bdHorariosDiarios* diarios = bdHorariosDiarios::Instancia(0);
    bdHorariosSemanales* semanales = bdHorariosSemanales::Instancia(0);
    diarios->LeerDeBDL(lector_);
    semanales->LeerDeBDL(lector_);
    bdHorariosAnuales::Instancia(0)->LeerDeBDL(lector_);
    semanales->Vaciar();
    semanales->LiberarInstancia();
    diarios->Vaciar();
    diarios->LiberarInstancia();
}

void Importacion::LeerEdificio() {
    estado_.edificio = &ObtenerEdificio("Edificio");
    lector_.Rebobinar();
    std::string nombre;
    lector_.SiguienteNombreObjeto("BUILD-PARAMETERS", nombre);
    if (nombre == "0") {
        return;
    }
    if (const auto bloque = Bloque(lector_, "BUILD-PARAMETERS", nombre)) {
        estado_.edificio->LeerDeBDL(*bloque);
        std::string tipoVivienda;
        estado_.datosGenerales->ObtenerTexto("TipoVivienda", tipoVivienda);
        AplicarCondicionPorTipoVivienda(*estado_.edificio, tipoVivienda);
    }
}

Lectura Importacion::LeerElemento(ObjetoBase& padre, const Nivel& nivel, const std::string& nombre,
                                  ObjetoBase*& elemento) {
    const std::string_view palabra = nivel.palabra;
    const int tipo = nivel.tipo;
    elemento = nullptr;
    auto& leidos = leidos_[std::string(palabra)];
    if (leidos.count(nombre) != 0) {
        FicheroLog::Instancia().AnadirError(
            tipo, "Bloque repetido, no se lee: " + Cabecera(nombre, palabra));
        return Lectura::Saltado;
    }
    leidos.insert(nombre);
    auto* contenedor = dynamic_cast<Contenedor*>(&padre);
    const std::string dado =
        contenedor != nullptr ? contenedor->CrearHijoConNombre(nombre, tipo, false) : nombre;
    elemento = padre.BuscarPorNombre(dado);
    if (elemento == &padre || (elemento != nullptr && elemento->ObtenerTipo() != tipo)) {
        elemento = nullptr;
    }
    if (elemento == nullptr) {
        FicheroLog::Instancia().AnadirError(
            tipo, "Bloque no admitido, no se lee: " + Cabecera(nombre, palabra));
        return Lectura::Saltado;
    }
    const auto bloque = Bloque(lector_, nivel.bloque, nombre);
    if (!bloque) {
        FicheroLog::Instancia().AnadirError(
            tipo, "No se puede leer el bloque " + Cabecera(nombre, palabra));
        return Lectura::SinBloque;
    }
    elemento->LeerDeBDL(*bloque);
    CalcularGeometria(*elemento);
    return Lectura::Leido;
}

template <typename Despues>
void Importacion::LeerCabeceras(ObjetoBase& padre, const Nivel& nivel, std::string_view busqueda,
                                int n, Despues despues) {
    for (int i = 0; i < n; ++i) {
        std::string nombre;
        if (!lector_.SiguienteNombreObjeto(busqueda, nombre)) {
            return;
        }
        const std::size_t cursor = lector_.ObtenerCursor();
        ObjetoBase* elemento = nullptr;
        const Lectura lectura = LeerElemento(padre, nivel, nombre, elemento);
        if (lectura == Lectura::SinBloque) {
            return;
        }
        if (lectura == Lectura::Leido) {
            despues(*elemento, nombre);
            lector_.PonerCursor(cursor);
        }
    }
}

void Importacion::LeerPlantas() {
    const int n = lector_.ContarClave(kPlanta.palabra);
    lector_.Rebobinar();
    LeerCabeceras(*estado_.edificio, kPlanta, kPlanta.palabra, n,
                  [this](ObjetoBase& planta, const std::string& nombre) {
                      ProcesarMensajes();
                      LeerEspacios(static_cast<Planta&>(planta), nombre);
                  });
}

void Importacion::LeerEspacios(Planta& planta, const std::string& nombrePlanta) {
    std::size_t inicio = 0;
    std::size_t fin = LeerBDL::npos;
    if (!lector_.BuscarObjeto(kPlanta.palabra, nombrePlanta, inicio, fin)) {
        return;
    }
    const int n = lector_.ContarObjetosHasta(inicio, fin, "SPACE ");
    lector_.PonerCursor(inicio);
    LeerCabeceras(planta, kEspacio, "SPACE ", n,
                  [this, &planta](ObjetoBase& espacio, const std::string& nombre) {
                      ProcesarMensajes();
                      std::size_t inicioEspacio = 0;
                      std::size_t finEspacio = LeerBDL::npos;
                      if (lector_.BuscarObjeto("SPACE ", nombre, inicioEspacio, finEspacio)) {
                          LeerCerramientos(static_cast<Espacio&>(espacio), planta, nombre,
                                           inicioEspacio, finEspacio);
                      }
                  });
}

void Importacion::LeerCerramientos(Espacio& espacio, Planta& planta,
                                   const std::string& nombreEspacio, std::size_t inicioEspacio,
                                   std::size_t finEspacio) {
    for (const Nivel& nivel : kCerramientos) {
        const int n = lector_.ContarObjetosHasta(inicioEspacio, finEspacio, nivel.palabra);
        lector_.PonerCursor(inicioEspacio);
        LeerCabeceras(espacio, nivel, nivel.palabra, n,
                      [&](ObjetoBase& cerramiento, const std::string& nombre) {
                          if (auto* cubierta = dynamic_cast<MuroCubierta*>(&cerramiento)) {
                              cubierta->PonerEspacioDeOrigen(&planta, nombreEspacio);
                          }
                          ProcesarMensajes();
                          if (nivel.conVentanas) {
                              LeerVentanas(cerramiento, nivel.palabra, nombre, finEspacio);
                          }
                      });
    }
}

void Importacion::LeerVentanas(ObjetoBase& cerramiento, std::string_view palabra,
                               const std::string& nombre, std::size_t finEspacio) {
    std::size_t inicio = 0;
    std::size_t fin = LeerBDL::npos;
    if (!lector_.BuscarObjetoHastaMuro(palabra, nombre, inicio, fin)) {
        return;
    }
    // A space's range that runs to the end of the text leaves the enclosure's own end.
    const std::size_t limite = finEspacio == LeerBDL::npos ? fin : std::min(fin, finEspacio);
    const int n = lector_.ContarObjetosHasta(inicio, limite, kVentana.palabra);
    lector_.PonerCursor(inicio);
    LeerCabeceras(cerramiento, kVentana, "WINDOW ", n, [](ObjetoBase&, const std::string&) {});
}

void Importacion::LlenarSelectorPlantas() {
    ListaTextos plantas;
    estado_.edificio->ListarNombres(plantas);
    estado_.listaPlantas.Vaciar();
    for (std::string& nombre : plantas) {
        estado_.listaPlantas.Anadir(std::move(nombre));
    }
    if (estado_.listaPlantas.elementos.empty()) {
        return;
    }
    estado_.listaPlantas.Seleccionar(0);
    estado_.plantaActual = estado_.listaPlantas.texto;
    cbListaPlantasChange(estado_);
}

}  // namespace

void ImportarBDL(EstadoVentanaPrincipal& estado, LeerBDL& lector) {
    const FicheroLog::UnaEscritura unaEscritura;
    Importacion(estado, lector).Ejecutar();
}
