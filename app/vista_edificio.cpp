/*
 * Edits a building's ventilation data through a form held in memory. Rellenar takes a snapshot of
 * the building and loads its lists into the form; the add and remove buttons change the form's
 * list first, and a Sincronizar method then carries the change into the building's list and its
 * parallel list of "SI"/"NO" marks. Aceptar writes the defaults, while Cancelar puts the snapshot
 * back, so Rellenar has to run before either, which Mostrar sees to. Names are held in
 * Windows-1252 and messages are built in UTF-8, so names are converted on their way into a
 * message.
 */
#include "app/vista_edificio.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <optional>

#include "app/listas_ventilacion.h"
#include "common/mensajes_aerovia.h"
#include "model/coeficientes_rejilla.h"
#include "model/edificio.h"
#include "model/proyecto_xml.h"
#include "model/reglas_ventilacion.h"
#include "model/usuarios_grupo.h"
#include "model/vocabulario_ventilacion.h"
#include "platform/codificacion.h"
#include "platform/numeros_usuario.h"

namespace {

using plataforma::Botones;
using plataforma::Icono;

// The built-in grille types come first in the list and are never removed.
constexpr int kRejillasFijas = 4;

bool Contiene(const ListaTextos& lista, std::string_view texto) {
    return std::find(lista.begin(), lista.end(), texto) != lista.end();
}

// The entries of `lista` still in `mostrados`, with their usage entries (missing ones "NO").
void ConservarMostrados(const ListaTextos& mostrados, ListaTextos& lista, ListaTextos& usados) {
    // Both lists are rebuilt side by side, so that index i in one still belongs to index i in the
    // other. With lista {1,2,3}, usados {NO,SI} and mostrados {1,3} the result is {1,3} and
    // {NO,NO}: entry 3 had no mark of its own.
    ListaTextos nuevaLista;
    ListaTextos nuevosUsados;
    for (std::size_t i = 0; i < lista.size(); ++i) {
        if (Contiene(mostrados, lista[i])) {
            nuevaLista.push_back(lista[i]);
            nuevosUsados.push_back(i < usados.size() ? usados[i] : "NO");
        }
    }
    lista = std::move(nuevaLista);
    usados = std::move(nuevosUsados);
}

// Whether the entry of that name, searched from `desde` on, is marked "SI".
bool EnUso(const ListaTextos& lista, const ListaTextos& usados, std::size_t desde,
           std::string_view nombre) {
    // The first entry of that name decides, and one without a mark counts as not in use. A name
    // that stands only before `desde` is not found and gives false.
    for (std::size_t i = desde; i < lista.size(); ++i) {
        if (lista[i] == nombre) {
            return i < usados.size() && usados[i] == "SI";
        }
    }
    return false;
}

void Advertir(const char* texto) {
    MensajesAerovia().Mostrar(texto, "Advertencia", Botones::Aceptar, Icono::Aviso);
}

// The text must already be UTF-8: names taken from the model pass through Utf8 first, while text
// typed in the form goes in as it is.
void Rechazar(const std::string& texto) {
    MensajesAerovia().Mostrar(texto, "Error", Botones::Aceptar, Icono::Aviso);
}

std::string Utf8(std::string_view texto) {
    return plataforma::Utf8DesdeCp1252(texto);
}

std::string TextoGrupoEnUso(std::string_view grupo, const UsuarioGrupo& usuario) {
    std::string texto = "El grupo " + Utf8(grupo) + " no se puede eliminar: ";
    switch (usuario.tipo) {
        case UsuarioGrupo::Tipo::Edificio:
            return texto + "es el grupo de ventilación por defecto del edificio";
        case UsuarioGrupo::Tipo::Planta:
            return texto + "lo usa la planta " + Utf8(usuario.nombre);
        case UsuarioGrupo::Tipo::Espacio:
            return texto + "lo usa el espacio " + Utf8(usuario.nombre);
    }
    // Reached only by a `tipo` without a case above; the message then ends after the colon.
    return texto;
}

// Needs at least one user, which MotivoGrupoEnUso checks before calling. The separator depends on
// the position: of three users the first gets none, the second ", " and the third " y ", as in "la
// planta A, el espacio B y el espacio C".
std::string TextoGrupoConservado(std::string_view grupo,
                                 const std::vector<UsuarioGrupo>& usuarios) {
    std::string lista;
    for (std::size_t i = 0; i < usuarios.size(); ++i) {
        const UsuarioGrupo& u = usuarios[i];
        lista += std::string(i == 0                     ? ""
                             : i + 1 == usuarios.size() ? " y "
                                                        : ", ") +
                 (u.tipo == UsuarioGrupo::Tipo::Planta ? "la planta " : "el espacio ") +
                 Utf8(u.nombre);
    }
    return "El grupo " + Utf8(grupo) + " no se puede eliminar: lo " +
           (usuarios.size() == 1 ? "usa " : "usan ") + lista +
           (usuarios.size() == 1 ? ", que ya no est\xC3\xA1 en el edificio pero cuyos valores"
                                 : ", que ya no est\xC3\xA1n en el edificio pero cuyos valores") +
           " de ventilaci\xC3\xB3n conserva el proyecto";
}

// The whole text has to be the number. "12a" stops before the end, " 3" fails because from_chars
// skips no blanks, and a number too large for long long gives an error; all of them return
// nullopt. "-2" is accepted.
std::optional<long long> Entero(std::string_view texto) {
    long long valor = 0;
    const auto [fin, error] = std::from_chars(texto.data(), texto.data() + texto.size(), valor);
    if (error != std::errc() || fin != texto.data() + texto.size() || texto.empty()) {
        return std::nullopt;
    }
    return valor;
}

}  // namespace

// With {"1","7","Norte"} the walk from the end passes over "Norte", finds 7 and gives "8". With
// {"3","1","2"} it finds 2 and proposes 3, which is taken, so the second loop moves on to "4".
std::string NombreGrupoNuevo(const ListaTextos& grupos) {
    long long numero = 1;
    for (auto it = grupos.rbegin(); it != grupos.rend(); ++it) {
        // The largest long long is passed over like a name that is no number, since adding one to
        // it would overflow; the search goes on with the group before it.
        if (const auto ultimo = Entero(*it);
            ultimo && *ultimo < std::numeric_limits<long long>::max()) {
            numero = *ultimo + 1;
            break;
        }
    }
    while (Contiene(grupos, std::to_string(numero))) {
        ++numero;
    }
    return std::to_string(numero);
}

// The uses are a fixed list, so they are filled once here and Rellenar only selects among them.
// The factory comes last because it is handed this view, whose form should be ready by then. The
// building is held by reference and must outlive the view.
VistaEdificio::VistaEdificio(Edificio& edificio, const FabricaDialogo<VistaEdificio>& fabrica,
                             std::filesystem::path xml)
    : edificio_(edificio), xml_(std::move(xml)) {
    formulario_.usoDefecto.Llenar({std::string(kSalon), std::string(kDormitorio),
                                   std::string(kCocina), std::string(kAseo),
                                   std::string(kPasillo)});
    dialogo_ = fabrica(*this);
}

VistaEdificio::~VistaEdificio() = default;

int VistaEdificio::Mostrar() {
    Rellenar();
    return dialogo_->MostrarModal();
}

namespace {

// The values are matched to the members of VentilacionEdificio by position. Six of them are lists
// of one type, so two in the wrong order would still compile and Cancelar would swap them in the
// building.
VentilacionEdificio Ventilacion(const Edificio& e) {
    return {
        e.ventilacionActiva,   e.tipoEspaciosDefecto,    e.grupoEspaciosDefecto, e.permOpacos,
        e.listaGrupos,         e.listaGruposUsados,      e.listaTecnologias,     e.listaRejillas,
        e.listaRejillasUsadas, e.listaAsignacionesGrupos};
}

// The counterpart of Ventilacion: a member added to the structure has to be added in both, or
// Cancelar would not bring it back.
void Poner(Edificio& e, const VentilacionEdificio& v) {
    e.ventilacionActiva = v.ventilacionActiva;
    e.tipoEspaciosDefecto = v.tipoEspaciosDefecto;
    e.grupoEspaciosDefecto = v.grupoEspaciosDefecto;
    e.permOpacos = v.permOpacos;
    e.listaGrupos = v.listaGrupos;
    e.listaGruposUsados = v.listaGruposUsados;
    e.listaTecnologias = v.listaTecnologias;
    e.listaRejillas = v.listaRejillas;
    e.listaRejillasUsadas = v.listaRejillasUsadas;
    e.listaAsignacionesGrupos = v.listaAsignacionesGrupos;
}

}  // namespace

// Only the building is restored; the form keeps showing the edits until the next Rellenar. Before
// the first Rellenar the snapshot is empty, and putting it back would clear the building's lists.
void VistaEdificio::Cancelar() {
    Poner(edificio_, encontrada_);
}

void VistaEdificio::Rellenar() {
    // Each call moves the point that Cancelar returns to, so a call in the middle of an edit would
    // make the changes written so far permanent.
    encontrada_ = Ventilacion(edificio_);
    FormularioEdificio& f = formulario_;
    f.grupos.Llenar(edificio_.listaGrupos);
    f.tecnologias.Llenar(edificio_.listaTecnologias);
    f.rejillas.Llenar(edificio_.listaRejillas);
    f.grupoDefecto.Llenar(edificio_.listaGrupos);
    // Whatever the switch, the building's own values: "Aceptar" writes what is shown, and blank
    // defaults would overwrite a project's values.
    f.usoDefecto.Seleccionar(edificio_.tipoEspaciosDefecto);
    f.grupoDefecto.Seleccionar(edificio_.grupoEspaciosDefecto);
    f.permeabilidad = plataforma::FormatoNumero(edificio_.permOpacos, "0.00");
    // Kept as text, so that Aceptar compares what was shown with what stands there now; typing the
    // same digits again counts as untouched.
    permeabilidadMostrada_ = f.permeabilidad;
}

// The result is the error state: true means that a value was refused. The error is cleared first
// so that only this call counts, and the flag and the two texts are written even when the
// permeability is then refused.
bool VistaEdificio::Aceptar() {
    edificio_.BorrarErrorAcumulado();
    edificio_.ventilacionActiva = true;
    // A list showing no item shows the building's value that no item holds ("Ninguno" for the
    // group), which stays.
    if (formulario_.usoDefecto.actual >= 0) {
        edificio_.tipoEspaciosDefecto = formulario_.usoDefecto.texto;
    }
    if (formulario_.grupoDefecto.actual >= 0) {
        edificio_.grupoEspaciosDefecto = formulario_.grupoDefecto.texto;
    }
    // The text shown is rounded to two decimals: untouched, the value it came from stays.
    if (formulario_.permeabilidad != permeabilidadMostrada_) {
        // A text that is no number is reported and keeps the permeability it had.
        PropiedadColor color = kColorNegro;
        edificio_.PonerRealValidado(edificio_.permOpacos, color, formulario_.permeabilidad, 0.0F,
                                    std::numeric_limits<float>::max(), edificio_.permOpacos);
    }
    return edificio_.ErrorAcumulado();
}

// The ticks show the technology and grille of one group. They are cleared when the groups change,
// so that those of one group are not assigned to another by mistake.
void VistaEdificio::DesmarcarListas() {
    formulario_.tecnologias.Desmarcar();
    formulario_.rejillas.Desmarcar();
}

void VistaEdificio::AnadirGrupo() {
    FormularioEdificio& f = formulario_;
    f.grupos.Anadir(NombreGrupoNuevo(f.grupos.elementos));
    f.grupos.actual = static_cast<int>(f.grupos.elementos.size()) - 1;
    SincronizarGrupos();
    DesmarcarListas();
    // The index is enough to find the default again, because the new group goes at the end and the
    // earlier ones keep their places. EliminarGrupo has to go by the text instead.
    const int anterior = f.grupoDefecto.actual;
    f.grupoDefecto.Llenar(f.grupos.elementos);
    f.grupoDefecto.SeleccionarIndice(anterior >= 0 ? anterior : 1);
}

void VistaEdificio::EliminarGrupo() {
    FormularioEdificio& f = formulario_;
    if (f.grupos.actual < 0) {
        Rechazar("Seleccione el grupo que desea eliminar");
        return;
    }
    if (const std::string motivo = MotivoGrupoEnUso(f.grupos.Texto()); !motivo.empty()) {
        Rechazar(motivo);
        return;
    }
    f.grupos.Quitar(f.grupos.actual);
    // Comes after Quitar, since the synchronisation takes the form's list as the truth and drops
    // from the building what is no longer shown.
    SincronizarGrupos();
    DesmarcarListas();
    // Nor may it be chosen as the default: the list offers the groups that are left, and shows
    // what it showed (the group removed is never the one chosen: that one is in use).
    const int anterior = f.grupoDefecto.actual;
    // Removing a group shifts the ones behind it: in {1,2,3}, once "1" is gone, "3" moves from
    // index 2 to index 1. The text still finds it.
    const std::string mostrado = f.grupoDefecto.texto;
    f.grupoDefecto.Llenar(f.grupos.elementos);
    if (anterior >= 0) {
        f.grupoDefecto.Seleccionar(mostrado);
    } else {
        // No item holds this value, so only the text is put back and nothing is selected.
        f.grupoDefecto.texto = mostrado;
    }
}

void VistaEdificio::SincronizarGrupos() {
    const ListaTextos& mostrados = formulario_.grupos.elementos;
    // The sizes tell an addition from a removal. With 4 groups shown and 3 in the building, the
    // last one shown is appended, marked "NO". Only that one is carried over, so this has to be
    // called after each single addition; several removals can go in one call.
    if (mostrados.size() > edificio_.listaGrupos.size()) {
        edificio_.listaGrupos.push_back(mostrados.back());
        edificio_.listaGruposUsados.push_back("NO");
        return;
    }
    // Has to come before the assignments are filtered, because the filter tests them against the
    // group list already reduced.
    ConservarMostrados(mostrados, edificio_.listaGrupos, edificio_.listaGruposUsados);
    // Every assignment of a group that is gone goes with it, so that a group made later under
    // the same name starts without one.
    std::erase_if(edificio_.listaAsignacionesGrupos, [this](const std::string& entrada) {
        std::string grupo;
        std::string tecnologia;
        std::string rejilla;
        Edificio::DividirAsignacion(entrada, grupo, tecnologia, rejilla);
        return !Contiene(edificio_.listaGrupos, grupo);
    });
}

bool VistaEdificio::GrupoEnUso(std::string_view nombre) const {
    return !MotivoGrupoEnUso(nombre).empty();
}

// The users in the model are looked for first, and the project's file is consulted only when there
// are none. An empty result is what lets EliminarGrupo go on, so each reason returned must hold
// some text.
std::string VistaEdificio::MotivoGrupoEnUso(std::string_view grupo) const {
    if (const auto usuario = UsuarioDe(grupo)) {
        return TextoGrupoEnUso(grupo, *usuario);
    }
    // The file holds what "Guardar" would keep; without a project nothing is kept.
    if (xml_.empty()) {
        return {};
    }
    const auto conservados = UsuariosConservadosDelGrupo(xml_, edificio_, grupo);
    return conservados.empty() ? std::string() : TextoGrupoConservado(grupo, conservados);
}

std::optional<UsuarioGrupo> VistaEdificio::UsuarioDe(std::string_view grupo) const {
    // The default group chosen here is the building's: "Aceptar" would store it over the one the
    // building holds, which no longer counts.
    const Desplegable& defecto = formulario_.grupoDefecto;
    if (defecto.actual >= 0) {
        if (defecto.texto == grupo) {
            return UsuarioGrupo{UsuarioGrupo::Tipo::Edificio, edificio_.ObtenerNombre()};
        }
        // The default stored in the building is left out. If the building holds "1" and the form
        // now shows "2", group "1" may go unless a floor or space names it.
        return BuscarUsuarioGrupoEnPlantas(edificio_, grupo);
    }
    // With no item chosen Aceptar leaves the building's default alone, so that default still
    // counts as a user.
    return BuscarUsuarioGrupo(edificio_, grupo);
}

// The search starts behind the built-in types, so for those this gives false even when they are
// marked "SI"; what keeps them in the list is the lower limit of the loop in EliminarRejillas.
bool VistaEdificio::RejillaEnUso(std::string_view nombre) const {
    return EnUso(edificio_.listaRejillas, edificio_.listaRejillasUsadas, kRejillasFijas, nombre);
}

void VistaEdificio::ElegirGrupo(int indice) {
    FormularioEdificio& f = formulario_;
    f.grupos.actual = indice < static_cast<int>(f.grupos.elementos.size()) ? indice : -1;
    if (f.grupos.actual < 0) {
        return;
    }
    const auto [tecnologia, rejilla] = ObtenerAsignacion(f.grupos.Texto());
    // A group without an assignment leaves the ticks as they were, so the technology and grille
    // last ticked can be assigned to it directly.
    if (tecnologia.empty() && rejilla.empty()) {
        return;
    }
    // Without this the ticks of the former group could stay beside the new ones, and
    // AsignarSeleccion refuses more than one in a list.
    DesmarcarListas();
    f.tecnologias.MarcarYSeleccionar(tecnologia);
    f.rejillas.MarcarYSeleccionar(rejilla);
}

void VistaEdificio::ElegirTecnologia(int indice) {
    formulario_.tecnologias.MarcarSolo(indice);
}

void VistaEdificio::ElegirRejilla(int indice) {
    formulario_.rejillas.MarcarSolo(indice);
}

void VistaEdificio::AbrirPanelRejilla() {
    formulario_.panelRejilla = true;
}

// Every check comes before the first change: a refusal returns with the panel open and the typed
// text in place, and nothing has been added to either list.
bool VistaEdificio::AceptarPanelRejilla() {
    FormularioEdificio& f = formulario_;
    const std::optional<std::string> nombre = plataforma::Cp1252ExactoDesdeUtf8(f.nombreRejilla);
    if (!nombre) {
        Rechazar(
            "El nombre del tipo de rejilla no es válido (lleva un carácter que no tiene "
            "Windows-1252, la codificación de la entrada del cálculo): " +
            f.nombreRejilla);
        return false;
    }
    if (const std::string motivo = MotivoNombreRejilla(*nombre); !motivo.empty()) {
        Rechazar("El nombre del tipo de rejilla no es válido (" + motivo +
                 "): " + Utf8(TextoVisible(*nombre)));
        return false;
    }
    // Name "Lama" with C "0.5" and n "0.6" gives "Lama [C=0.5;n=0.6]". The checks that follow work
    // on the numbers read from this text, so what is checked is what will be read later.
    const std::string rejilla = *nombre + " [C=" + f.cRejilla + ";n=" + f.nRejilla + "]";
    // The ventilation run reads the coefficients back from the name.
    float c = 0.0F;
    float n = 0.0F;
    if (!ObtenerCoeficientesTecnologia(rejilla, c, n)) {
        Rechazar("Los coeficientes C y n del tipo de rejilla deben ser números");
        return false;
    }
    // The panel starts with "0.00" for both coefficients. That is a number, so it passes the
    // reading above and is turned down here, where C must be greater than 0.
    if (!CoeficienteCValido(c)) {
        Rechazar(
            "El coeficiente C del tipo de rejilla debe ser un número mayor que 0 y de al menos "
            "0,000001: " +
            Utf8(TextoVisible(f.cRejilla)));
        return false;
    }
    if (!ExponenteNValido(n)) {
        Rechazar(
            "El exponente n del tipo de rejilla debe ser un número mayor que 0 y no mayor "
            "que 1, de al menos 0,000001: " +
            Utf8(TextoVisible(f.nRejilla)));
        return false;
    }
    f.rejillas.Anadir(rejilla);
    f.rejillas.MarcarSolo(static_cast<int>(f.rejillas.elementos.size()) - 1);
    f.panelRejilla = false;
    SincronizarRejillas();
    return true;
}

void VistaEdificio::EliminarRejillas() {
    ListaMarcas& rejillas = formulario_.rejillas;
    bool eliminada = false;
    // Goes from the end to the front, so that removing entry i does not move those still to be
    // visited. With 6 types only indexes 5 and 4 are looked at. A ticked type that is in use
    // stays, without a message.
    for (int i = static_cast<int>(rejillas.elementos.size()) - 1; i >= kRejillasFijas; --i) {
        if (rejillas.marcas[i] && !RejillaEnUso(rejillas.elementos[i])) {
            rejillas.Quitar(i);
            eliminada = true;
        }
    }
    if (eliminada) {
        SincronizarRejillas();
    }
}

// Tells an addition from a removal by size, as SincronizarGrupos does, and likewise carries over
// one addition per call. The groups' assignments are not touched here.
void VistaEdificio::SincronizarRejillas() {
    const ListaTextos& mostradas = formulario_.rejillas.elementos;
    if (mostradas.size() > edificio_.listaRejillas.size()) {
        edificio_.listaRejillas.push_back(mostradas.back());
        edificio_.listaRejillasUsadas.push_back("NO");
        return;
    }
    ConservarMostrados(mostradas, edificio_.listaRejillas, edificio_.listaRejillasUsadas);
}

// The leading :: in the call reaches the free function of the same name; without it the name would
// find this method, which takes other arguments.
std::pair<std::string, std::string> VistaEdificio::ObtenerAsignacion(std::string_view grupo) const {
    std::pair<std::string, std::string> asignacion;
    ::ObtenerAsignacion(edificio_, grupo, asignacion.first, asignacion.second);
    return asignacion;
}

// The text "grupo>>>tecnologia<<<rejilla" is the form that DividirAsignacion takes apart again, so
// the separators and the order must stay the same on both sides.
void VistaEdificio::AsignarGrupo(std::string_view grupo, std::string_view tecnologia,
                                 std::string_view rejilla) {
    edificio_.FijarAsignacionGrupo(std::string(grupo) + ">>>" + std::string(tecnologia) + "<<<" +
                                   std::string(rejilla));
}

bool VistaEdificio::AsignarSeleccion() {
    FormularioEdificio& f = formulario_;
    bool falta = false;
    // Each failed check gives its own warning and the rest still run: with a group selected but
    // nothing ticked, two warnings follow one another.
    const auto comprobar = [&falta](bool mal, const char* texto) {
        if (mal) {
            Advertir(texto);
            falta = true;
        }
    };
    comprobar(f.grupos.actual < 0, "Debe seleccionar uno de los grupos");
    comprobar(f.tecnologias.Marcados() == 0, "Debe seleccionar una Tecnología");
    comprobar(f.tecnologias.Marcados() > 1, "Debe seleccionar solo una Tecnología");
    comprobar(f.rejillas.Marcados() == 0, "Debe seleccionar un Tipo de rejilla");
    comprobar(f.rejillas.Marcados() > 1, "Debe seleccionar solo un Tipo de rejilla");
    if (falta) {
        return false;
    }
    // Relies on the checks above having left exactly one tick; with none, the index would fall
    // past the end of the list.
    const auto marcado = [](const ListaMarcas& lista) {
        const auto it = std::find(lista.marcas.begin(), lista.marcas.end(), true);
        return lista.elementos[it - lista.marcas.begin()];
    };
    const std::string grupo = f.grupos.Texto();
    // Only the technology tells whether an assignment exists. The question is asked just in that
    // case, and any answer but Si, Cancel included, drops the selection and leaves the assignment
    // as it was.
    if (!ObtenerAsignacion(grupo).first.empty() &&
        MensajesAerovia().Mostrar(
            "Ya existen datos asociados a este grupo:\n¿Desea modificar la asignación anterior?",
            "Confirmación", Botones::SiNoCancelar, Icono::Aviso) != plataforma::Respuesta::Si) {
        f.grupos.actual = -1;
        DesmarcarListas();
        return false;
    }
    AsignarGrupo(grupo, marcado(f.tecnologias), marcado(f.rejillas));
    return true;
}
