/*
 * Edits one wall: its name, type, construction and, where it may have windows, their composition
 * and percentage. Mostrar loads the form and remembers the wall's own construction and the group
 * it opened with; Construcciones uses both to keep that construction on offer even when the
 * catalogue's filter by year and dwelling type leaves it out. Aceptar writes the fields one by one
 * and returns true when something was wrong.
 */
#include "app/vista_muro.h"

#include <algorithm>
#include <unordered_set>

#include "common/mensajes_aerovia.h"
#include "common/mensajes_numerados.h"
#include "common/orden_local.h"
#include "envelope/construcciones_proyecto.h"
#include "envelope/muro.h"
#include "envelope/origen_cerramiento.h"
#include "generaldata/datos_generales.h"
#include "geometry/principal/tipos_elemento.h"
#include "library/libreria_cerramientos.h"
#include "library/libreria_huecos.h"
#include "platform/numeros_usuario.h"

using tipo_elemento::kMuroCubierta;
using tipo_elemento::kParedContactoTerreno;
using tipo_elemento::kParedExterior;
using tipo_elemento::kParedInterior;

namespace {

constexpr const char* kMedianeras = "Medianeras";

std::string TextoDe(const ObjetoBase& objeto, std::string_view nombre) {
    std::string texto;
    objeto.ObtenerTexto(nombre, texto);
    return texto;
}

PropiedadColor ColorDe(const ObjetoBase& objeto, std::string_view nombre) {
    PropiedadColor color = kColorNegro;
    objeto.ObtenerColor(nombre, color);
    return color;
}

std::string Anio() {
    return TextoDe(DatosGenerales::Instancia(), "Anio");
}

std::string TipoVivienda() {
    return TextoDe(DatosGenerales::Instancia(), "TipoVivienda");
}

ListaTextos Ordenada(ListaTextos lista) {
    OrdenarTextoLocal(lista);
    return lista;
}

// The catalogue's constructions copied into the project and the project's own may share a full
// name: the list shows it once, since choosing either stores the same text.
ListaTextos OrdenadaSinRepetir(ListaTextos lista) {
    std::unordered_set<std::string> vistos;
    // insert gives false in `second` for a text already seen, so the first of each stays. The set
    // is captured by reference because remove_if may copy the predicate, and the copies must share
    // it. Equal texts need not be neighbours, so sorting can wait until the end.
    lista.erase(
        std::remove_if(lista.begin(), lista.end(),
                       [&vistos](const std::string& t) { return !vistos.insert(t).second; }),
        lista.end());
    return Ordenada(std::move(lista));
}

bool ConVentanas(int tipo) {
    return tipo == kParedExterior || tipo == kMuroCubierta;
}

}  // namespace

// The group matters only for interior walls: one already in kMedianeras is offered nothing else,
// while another may still move to it. A wall type without a case gets an empty list. The names are
// in Windows-1252, where \xF3 is "ó".
ListaTextos TiposCerramiento(int tipo, std::string_view grupo) {
    switch (tipo) {
        case kParedInterior:
            if (grupo == kMedianeras) {
                return {kMedianeras};
            }
            return {"Partici\xF3n interior horizontal", "Partici\xF3n interior vertical",
                    kMedianeras};
        case kParedContactoTerreno:
            return {"Cerramientos en contacto con el terreno", "Suelos"};
        case kParedExterior:
            return {"Fachadas", "Cubiertas", "Suelos", "Separaci\xF3n de espacios no habitables"};
        case kMuroCubierta:
            return {"Cubiertas"};
        default:
            return {};
    }
}

// Only the two dwelling types named here narrow the search; any other text, an empty one included,
// lists the group's constructions by year alone. The call for the narrow search also fills a list
// of images, which is not used.
ListaTextos ConstruccionesDeGrupo(std::string_view grupo, std::string_view anio,
                                  std::string_view tipoVivienda) {
    const bdCerramientos& libreria = *bdCerramientos::Instancia(3);
    ListaTextos nombres;
    if (tipoVivienda == "Unifamiliar" || tipoVivienda == "Bloque") {
        ListaTextos imagenes;
        libreria.ListarNombresCompletosPorZonaVigenciaYEdificio("Vigencia", anio, grupo,
                                                                tipoVivienda, imagenes, nombres);
    } else {
        libreria.ListarNombresCompletosDeGrupoVigentes("Vigencia", anio, grupo, nombres);
    }
    return nombres;
}

VistaMuro::VistaMuro(Muro& muro, const FabricaDialogo<VistaMuro>& fabrica) : muro_(muro) {
    dialogo_ = fabrica(*this);
}

VistaMuro::~VistaMuro() = default;

int VistaMuro::Mostrar() {
    FormularioMuro& f = formulario_;
    const std::string anio = Anio();
    // An imported wall names its construction by its short name and has no group of its own:
    // the dialog shows the construction by the full name its list holds, and its group.
    const ObjetoBase* propia = BuscarConstruccionDeMuro(TextoDe(muro_, "Construcción"));
    std::string grupo = TextoDe(muro_, "Grupo");
    // The construction is looked up before the group because it may have to supply it. A wall that
    // has a group of its own keeps that one.
    if (EsNinguno(grupo) && propia != nullptr) {
        grupo = TextoDe(*propia, "Grupo");
    }
    Actualizar();
    f.nombre = {muro_.ObtenerNombre(), ColorDe(muro_, "Nombre")};

    f.tipo.Llenar(TiposCerramiento(muro_.ObtenerTipo(), grupo));
    f.tipo.Seleccionar(grupo);
    f.colorTipo = ColorDe(muro_, "Grupo");

    // This and grupoAlAbrir_ must be set before the call to Construcciones, which reads both;
    // otherwise it would work with the values of the previous opening.
    construccionPropia_ = propia != nullptr ? NombreCompletoDe(*propia) : std::string();
    grupoAlAbrir_ = grupo;
    f.construccion.Llenar(Construcciones(grupo));
    f.construccion.Seleccionar(construccionPropia_.empty() ? TextoDe(muro_, "Construcción")
                                                           : construccionPropia_);
    f.colorConstruccion = ColorDe(muro_, "Construcción");

    ListaTextos huecos;
    bdHuecos::Instancia(3)->ListarNombresVigentes("Vigencia", anio, huecos);
    f.huecos.Llenar(Ordenada(huecos));
    f.huecos.Seleccionar(TextoDe(muro_, "TipoHueco"));
    f.colorHuecos = ColorDe(muro_, "TipoHueco");

    float porcentaje = 0.0F;
    muro_.ObtenerReal("PorcentajeHueco", porcentaje);
    f.porcentaje = {plataforma::FormatoNumero(porcentaje, "0.0"),
                    ColorDe(muro_, "PorcentajeHueco")};
    return dialogo_->MostrarModal();
}

// The flag set here decides in Aceptar whether the window fields are written at all, so it has to
// be set before the dialog opens.
void VistaMuro::Actualizar() {
    formulario_.huecosHabilitados = ConVentanas(muro_.ObtenerTipo());
}

// Goes by the type shown in the form, not the one stored in the wall, so the list follows a choice
// not yet accepted.
void VistaMuro::ActualizarConstrucciones() {
    formulario_.construccion.Llenar(Construcciones(formulario_.tipo.texto));
}

ListaTextos VistaMuro::Construcciones(std::string_view grupo) const {
    ListaTextos construcciones = ConstruccionesDeGrupo(grupo, Anio(), TipoVivienda());
    // Added only for the group the wall opened with, as it does not belong under another. When the
    // filter already lists it, OrdenadaSinRepetir drops the second copy.
    if (grupo == grupoAlAbrir_ && !construccionPropia_.empty()) {
        construcciones.push_back(construccionPropia_);  // the wall's own, whatever the filter
    }
    return OrdenadaSinRepetir(std::move(construcciones));
}

bool VistaMuro::Aceptar() {
    const FormularioMuro& f = formulario_;
    muro_.BorrarErrorAcumulado();
    bool error = false;
    if (!f.nombre.texto.empty() && !muro_.EstaUtilizado()) {
        muro_.PonerTexto("Nombre", f.nombre.texto);
        // The name is written first and checked as the wall then holds it; an invalid one is
        // reported through the result.
        error = !muro_.NombreValido(muro_.ObtenerNombre());
    } else if (f.nombre.texto != muro_.ObtenerNombre()) {
        // Reached with an empty name, or with a changed one on a wall in use. The wall keeps its
        // name, and `error` stays as it was, so the other fields are still processed.
        Error::Instancia().Mostrar(60, "");
    }
    // The wall's own construction, left as it was, keeps the name the wall gives it.
    if (!f.construccion.texto.empty() && f.construccion.texto != construccionPropia_) {
        muro_.PonerTexto("Construcción", f.construccion.texto);
    }
    if (f.tipo.texto != "MEDIANERA" || TextoDe(muro_, "Grupo") == "MEDIANERA") {
        muro_.PonerTexto("Grupo", f.tipo.texto);
    }
    if (f.huecosHabilitados) {
        muro_.PonerTexto("TipoHueco", f.huecos.texto);
        muro_.PonerTexto("PorcentajeHueco", f.porcentaje.texto);
        float porcentaje = 0.0F;
        // The percentage is written as text and read back as a number, so the check uses the value
        // the wall really holds. 20 without a composition is an error; 0 without one passes.
        muro_.ObtenerReal("PorcentajeHueco", porcentaje);
        if (porcentaje > 0.0F && f.huecos.texto.empty()) {
            MensajesAerovia().Mostrar("Debe asignar una composición de hueco", "Error",
                                      plataforma::Botones::Aceptar, plataforma::Icono::Error);
            error = true;
        }
    }
    return error || muro_.ErrorAcumulado();
}
