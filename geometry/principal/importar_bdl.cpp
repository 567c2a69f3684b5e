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

constexpr int kTipoPlanta = 1;
constexpr int kTipoEspacio = 2;
constexpr int kTipoVentana = 4;

struct Nivel {
    std::string_view palabra;  // searched for headers
    int tipo;                  // given to the factory
    bool conVentanas;
};

// The enclosures of a space, in the order they are read.
constexpr Nivel kCerramientos[] = {
    {"EXTERIOR-WALL", 3, true},     {"TROMBE-WALL", 41, true}, {"INTERIOR-WALL", 5, true},
    {"UNDERGROUND-WALL", 6, false}, {"ROOF", 8, true},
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
    Lectura LeerElemento(ObjetoBase& padre, std::string_view palabra, int tipo,
                         const std::string& nombre, ObjetoBase*& elemento);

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

Lectura Importacion::LeerElemento(ObjetoBase& padre, std::string_view palabra, int tipo,
                                  const std::string& nombre, ObjetoBase*& elemento) {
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
    const auto bloque = Bloque(lector_, std::string(palabra) + " ", nombre);
    if (!bloque) {
        FicheroLog::Instancia().AnadirError(
            tipo, "No se puede leer el bloque " + Cabecera(nombre, palabra));
        return Lectura::SinBloque;
    }
    elemento->LeerDeBDL(*bloque);
    CalcularGeometria(*elemento);
    return Lectura::Leido;
}

void Importacion::LeerPlantas() {
    const int n = lector_.ContarClave("FLOOR");
    lector_.Rebobinar();
    for (int i = 0; i < n; ++i) {
        std::string nombre;
        if (!lector_.SiguienteNombreObjeto("FLOOR", nombre)) {
            return;
        }
        const std::size_t cursor = lector_.ObtenerCursor();
        ObjetoBase* planta = nullptr;
        const Lectura lectura =
            LeerElemento(*estado_.edificio, "FLOOR", kTipoPlanta, nombre, planta);
        if (lectura == Lectura::SinBloque) {
            return;
        }
        if (lectura == Lectura::Saltado) {
            continue;
        }
        ProcesarMensajes();
        LeerEspacios(static_cast<Planta&>(*planta), nombre);
        lector_.PonerCursor(cursor);
    }
}

void Importacion::LeerEspacios(Planta& planta, const std::string& nombrePlanta) {
    std::size_t inicio = 0;
    std::size_t fin = LeerBDL::npos;
    if (!lector_.BuscarObjeto("FLOOR", nombrePlanta, inicio, fin)) {
        return;
    }
    const int n = lector_.ContarObjetosHasta(inicio, fin, "SPACE ");
    lector_.PonerCursor(inicio);
    for (int i = 0; i < n; ++i) {
        std::string nombre;
        if (!lector_.SiguienteNombreObjeto("SPACE ", nombre)) {
            return;
        }
        const std::size_t cursor = lector_.ObtenerCursor();
        ObjetoBase* espacio = nullptr;
        const Lectura lectura = LeerElemento(planta, "SPACE", kTipoEspacio, nombre, espacio);
        if (lectura == Lectura::SinBloque) {
            return;
        }
        if (lectura == Lectura::Saltado) {
            continue;
        }
        ProcesarMensajes();
        std::size_t inicioEspacio = 0;
        std::size_t finEspacio = LeerBDL::npos;
        if (lector_.BuscarObjeto("SPACE ", nombre, inicioEspacio, finEspacio)) {
            LeerCerramientos(static_cast<Espacio&>(*espacio), planta, nombre, inicioEspacio,
                             finEspacio);
        }
        lector_.PonerCursor(cursor);
    }
}

void Importacion::LeerCerramientos(Espacio& espacio, Planta& planta,
                                   const std::string& nombreEspacio, std::size_t inicioEspacio,
                                   std::size_t finEspacio) {
    for (const Nivel& nivel : kCerramientos) {
        const int n = lector_.ContarObjetosHasta(inicioEspacio, finEspacio, nivel.palabra);
        lector_.PonerCursor(inicioEspacio);
        for (int i = 0; i < n; ++i) {
            std::string nombre;
            if (!lector_.SiguienteNombreObjeto(nivel.palabra, nombre)) {
                break;
            }
            const std::size_t cursor = lector_.ObtenerCursor();
            ObjetoBase* cerramiento = nullptr;
            const Lectura lectura =
                LeerElemento(espacio, nivel.palabra, nivel.tipo, nombre, cerramiento);
            if (lectura == Lectura::SinBloque) {
                break;
            }
            if (lectura == Lectura::Saltado) {
                continue;
            }
            if (auto* cubierta = dynamic_cast<MuroCubierta*>(cerramiento)) {
                cubierta->PonerEspacioDeOrigen(&planta, nombreEspacio);
            }
            ProcesarMensajes();
            if (nivel.conVentanas) {
                LeerVentanas(*cerramiento, nivel.palabra, nombre, finEspacio);
            }
            lector_.PonerCursor(cursor);
        }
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
    const int n = lector_.ContarObjetosHasta(inicio, limite, "WINDOW");
    lector_.PonerCursor(inicio);
    for (int i = 0; i < n; ++i) {
        std::string nombreVentana;
        if (!lector_.SiguienteNombreObjeto("WINDOW ", nombreVentana)) {
            return;
        }
        ObjetoBase* ventana = nullptr;
        if (LeerElemento(cerramiento, "WINDOW", kTipoVentana, nombreVentana, ventana) ==
            Lectura::SinBloque) {
            return;
        }
    }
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
    Importacion(estado, lector).Ejecutar();
}
