/*
 * Gives the root class its neutral behaviour: queries answer zero, null, empty or leave the
 * caller's variable alone, and most operations do nothing until a class overrides them. What does
 * work here rests on the object's own fields: its names, the comparison of itself in searches, an
 * auxiliary number, and the identity texts with their colours. A change of name or place travels
 * upward through `padre` to the container, which can then file the child anew. Two free functions
 * wrap the property getters and supply the fallback value.
 */
#include "common/objeto_base.h"

#include <utility>

// `NombreCompleto` copies the member `Nombre`, not the parameter, which has been moved from by
// then. This relies on `Nombre` being declared first, since members are initialised in order of
// declaration.
ObjetoBase::ObjetoBase(std::string nombre) : Nombre(std::move(nombre)), NombreCompleto(Nombre) {}

ObjetoBase::~ObjetoBase() = default;

// Properties: the root knows no display name.
double ObjetoBase::ObtenerRealExtendido(std::string_view) const {
    return 0.0;
}
void ObjetoBase::ObtenerTexto(std::string_view, std::string&) const {}
void ObjetoBase::ObtenerReal(std::string_view, float&) const {}
void ObjetoBase::ObtenerVector(std::string_view, std::vector<float>&) const {}
void ObjetoBase::ObtenerEntero(std::string_view, int&) const {}
void ObjetoBase::ObtenerLogico(std::string_view, bool&) const {}
void ObjetoBase::ObtenerColor(std::string_view, PropiedadColor&) const {}
void ObjetoBase::ObtenerLista(std::string_view, ListaTextos&) const {}
void ObjetoBase::ObtenerPuntero(std::string_view, void*&) const {}
void ObjetoBase::PonerTexto(std::string_view, std::string_view) {}
void ObjetoBase::PonerReal(std::string_view, float) {}
void ObjetoBase::PonerEntero(std::string_view, int) {}
void ObjetoBase::PonerLogico(std::string_view, bool) {}
void ObjetoBase::PonerRealIndexado(std::string_view, int, float) {}
void ObjetoBase::PonerLista(std::string_view, const ListaTextos&) {}

float ObjetoBase::ObtenerArea() const {
    return 0.0F;
}
float ObjetoBase::ObtenerAreaHabitable() const {
    return 0.0F;
}
void ObjetoBase::AgregadoHabitableA(float&, float&) const {}
void ObjetoBase::AgregadoHabitableB(float&, float&) const {}
void ObjetoBase::PropagarTexto(int, std::string_view, std::string_view) {}
void ObjetoBase::AnadirNombresEspacios(ListaTextos&) const {}
ObjetoBase* ObjetoBase::CrearCerramiento(std::string_view, int) {
    return nullptr;
}

void ObjetoBase::LeerDeBDL(LeerBDL&) {}
void ObjetoBase::LeerBDLHorario(LeerBDL&, int) {}
void ObjetoBase::LeerCatalogo(LeerBDL&) {}
void ObjetoBase::LeerCatalogoConstruccion(LeerBDL&) {}
void ObjetoBase::LeerBDLCondicionesEspacio(LeerBDL&) {}
void ObjetoBase::LeerBDLCondicionesSistema(LeerBDL&) {}
void ObjetoBase::LeerTexto(std::istream&) {}

void ObjetoBase::EscribirBinario() {}
void ObjetoBase::EscribirBDL(std::ostream&) {}
void ObjetoBase::EscribirBDLAlternativo(std::ostream&) {}
void ObjetoBase::EscribirBDLSinLibreria(std::ostream&, bool) {}
void ObjetoBase::EscribirBDLCalculo(std::ostream&) {}
void ObjetoBase::EscribirBDLComentado(std::ostream&, bool) {}
void ObjetoBase::EscribirBDLGeometria(std::ostream&) {}
void ObjetoBase::EscribirBDLPorPoligono(std::ostream&) {}

void ObjetoBase::ActualizarControles() {}
void ObjetoBase::QuitarDibujo() {}
std::string ObjetoBase::ObtenerNombrePoligono() const {
    return {};
}
void ObjetoBase::PonerTipoLibreria(ObjetoBase*) {}
void ObjetoBase::AsignarLibrerias(ObjetoBase*, ObjetoBase*) {}

bool ObjetoBase::NombreValido(std::string_view nombre) const {
    constexpr std::string_view kPermitidos =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz1234567890_- ,";
    // Finding no character outside the set means the name is valid, so an empty one passes.
    // Accented letters are not in the set: "Salón" fails at its "ó".
    return nombre.find_first_not_of(kPermitidos) == std::string_view::npos;
}

// The child arrives by value and is not kept, so it is destroyed with the parameter; a plain
// pointer the caller still has to it is then invalid.
void ObjetoBase::AnadirHijo(std::unique_ptr<ObjetoBase>) {}
std::unique_ptr<ObjetoBase> ObjetoBase::QuitarHijo(ObjetoBase*) {
    return nullptr;
}
int ObjetoBase::NumeroHijos() const {
    return 0;
}
ObjetoBase* ObjetoBase::ObtenerHijo(int) const {
    return nullptr;
}
ObjetoBase* ObjetoBase::BuscarPorNombre(std::string_view nombre) {
    return Nombre == nombre ? this : nullptr;
}
ObjetoBase* ObjetoBase::BuscarPorNombreCompleto(std::string_view nombre) {
    return NombreCompleto == nombre ? this : nullptr;
}
ObjetoBase* ObjetoBase::BuscarPorSegundoNombre(std::string_view nombre) {
    // The second name starts empty, so searching for an empty text finds an object that was never
    // given one.
    return SegundoNombre == nombre ? this : nullptr;
}

void ObjetoBase::CopiarDe(const ObjetoBase&) {}
bool ObjetoBase::DependeDePlanta() const {
    return false;
}
int ObjetoBase::ComprobarPoligono() {
    return 1;
}
float ObjetoBase::ObtenerAreaPoligono() const {
    return 0.0F;
}
void ObjetoBase::PropagarNombre(std::string_view) {}

void ObjetoBase::HijoRenombrado(ObjetoBase&, std::string_view) {}

void ObjetoBase::HijoMovido(ObjetoBase&) {}

// After the swap the parameter holds the former name, which the container may need to find the
// entry it had filed. Going from "P01" to "P02", HijoRenombrado sees the child already named "P02"
// and receives "P01" beside it. The same name again returns early and notifies nobody.
// `NombreCompleto` is not changed here.
void ObjetoBase::CambiarNombre(std::string nombre) {
    if (nombre == Nombre) {
        return;
    }
    std::swap(Nombre, nombre);
    if (padre != nullptr) {
        padre->HijoRenombrado(*this, nombre);
    }
}

// The container is told which child moved but not where it was before, so the new place should be
// stored before this call.
void ObjetoBase::AvisarCambioDeLugar() {
    if (padre != nullptr) {
        padre->HijoMovido(*this);
    }
}
void ObjetoBase::PonerValorAuxiliar(int valor) {
    valorAuxiliar = valor;
}
void ObjetoBase::BorrarValorAuxiliar() {
    valorAuxiliar = 0;
}
void ObjetoBase::MarcarUtilizado() {}
void ObjetoBase::AjustarForjados() {}
void ObjetoBase::LimpiarVecinos() {}
void ObjetoBase::RegistrarVecino(std::string_view, float, std::string_view) {}
void ObjetoBase::ConsultarVecinoEnEdificio(std::string_view, std::string_view, float,
                                           std::string_view) {}
const Coordenadas* ObjetoBase::ObtenerCoordenadas() const {
    return nullptr;
}
int ObjetoBase::ObtenerIdDibujo() const {
    return codigo;
}

void ObjetoBase::DescribirTexto(ListaTextos&) const {}
void ObjetoBase::DescribirInforme(ListaTextos&, ListaTextos*, bool) const {}

void ObjetoBase::ListarBandasAnio(std::string_view) {
    // A null list marks a kind that does not keep one, and it stays null. Otherwise the whole
    // content is replaced, so calling this again does not repeat the bands.
    if (vigencia) {
        *vigencia = {"A", "B", "C", "D", "E", "F"};
    }
}

void ObjetoBase::ListarTiposVivienda(std::string_view) {
    // As with the bands, an existing list is refilled and none is created.
    if (edificios) {
        *edificios = {"Unifamiliar", "Bloque"};
    }
}

void ObjetoBase::BuscarCapaAislante(float) {}
void ObjetoBase::LlenarFormulario() {}
void ObjetoBase::LeerFormulario() {}

bool ObjetoBase::ObtenerTextoIdentidad(std::string_view nombre, std::string& valor) const {
    // The pointer to the matching member serves both the copy and the answer; for an unknown name
    // it is null and `valor` keeps what the caller had.
    const std::string* campo = nombre == "Grupo"             ? &Grupo
                               : nombre == "Nombre completo" ? &NombreCompleto
                               : nombre == "Vantora"         ? &NombreVantora
                                                             : nullptr;
    if (campo != nullptr) {
        valor = *campo;
    }
    return campo != nullptr;
}

bool ObjetoBase::ObtenerColorIdentidad(std::string_view nombre, PropiedadColor& color) const {
    // "Vantora" gives false here although the text getter knows it, and `color` then keeps the
    // caller's value.
    const PropiedadColor* campo = nombre == "Grupo"             ? &colorGrupo
                                  : nombre == "Nombre completo" ? &colorNombreCompleto
                                                                : nullptr;
    if (campo != nullptr) {
        color = *campo;
    }
    return campo != nullptr;
}

// Only the text is stored; the colours beside "Grupo" and "Nombre completo" stay as they were, so
// a class that tracks where the value came from has to update them itself. The short name cannot
// be set here: it changes through CambiarNombre, which tells the container.
bool ObjetoBase::PonerTextoIdentidad(std::string_view nombre, std::string_view valor) {
    std::string* campo = nombre == "Grupo"             ? &Grupo
                         : nombre == "Nombre completo" ? &NombreCompleto
                         : nombre == "Vantora"         ? &NombreVantora
                                                       : nullptr;
    if (campo != nullptr) {
        *campo = valor;
    }
    return campo != nullptr;
}

std::string TextoPropiedad(const ObjetoBase& objeto, std::string_view nombre) {
    // The empty text is the fallback, since a getter that does not know the name writes nothing.
    // The caller therefore cannot tell an unknown property from an empty one.
    std::string texto;
    objeto.ObtenerTexto(nombre, texto);
    return texto;
}

float RealPropiedad(const ObjetoBase& objeto, std::string_view nombre) {
    // Preset because the getter may leave it untouched; a result of 0 can mean a stored zero or a
    // name the object does not know.
    float valor = 0.0F;
    objeto.ObtenerReal(nombre, valor);
    return valor;
}
