/*
 * Owns child objects in a list and finds, lists, names and creates them. Removing or renaming a
 * child must update both the name index porNombre_ and the runs of taken numbers in tomados_.
 * Lookups by name use the index when it answers and otherwise walk the list. The filtered listings
 * hand a Filtro to ListarFiltrados, which puts each child through Pasa. Creation forms a name,
 * checks that it is free, has the factory build the object and appends it; the counters behind the
 * names are shared by the whole program.
 */
#include "common/contenedor.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "common/contadores_nombre.h"
#include "common/fabrica.h"
#include "platform/numeros.h"

namespace {

constexpr std::string_view kVigencia = "Vigencia";
constexpr std::string_view kZona = "Zona";
constexpr std::string_view kTipoEdificio = "Tipo edificio";

bool Contiene(std::string_view texto, std::string_view parte) {
    return texto.find(parte) != std::string_view::npos;
}

std::string TextoDe(const ObjetoBase& hijo, std::string_view criterio) {
    std::string t;
    hijo.ObtenerTexto(criterio, t);
    return t;
}

ListaTextos ListaDe(const ObjetoBase& hijo, std::string_view criterio) {
    ListaTextos lista;
    hijo.ObtenerLista(criterio, lista);
    return lista;
}

// How the list members test a child against a criterion and its value.
enum class PruebaVigencia {
    Subcadena,         // some entry contains the value
    Entrada,           // some entry equals the value, ignoring case
    EntradaYEdificio,  // the same, and the building-type list holds the type
};
enum class PruebaZona {
    ValorEnZona,  // the value occurs in the child's zone text
    ZonaEnValor,  // the child's zone text occurs in the value
};

struct Filtro {
    std::string_view criterio;
    std::string_view valor;
    PruebaVigencia vigencia;
    PruebaZona zona;
    std::string_view tipoEdificio = {};
};

bool Pasa(const ObjetoBase& hijo, const Filtro& f) {
    if (f.criterio == kVigencia) {
        const ListaTextos bandas = ListaDe(hijo, f.criterio);
        if (f.vigencia == PruebaVigencia::Subcadena) {
            // An empty value is contained in any entry, so a child with at least one entry then
            // passes; a child with none fails.
            return std::any_of(bandas.begin(), bandas.end(),
                               [&](const std::string& b) { return Contiene(b, f.valor); });
        }
        // Here the value must be a whole entry. The building type counts only under
        // EntradaYEdificio; under Entrada it is not looked at.
        return IndiceSinMayusculas(bandas, f.valor) >= 0 &&
               (f.vigencia == PruebaVigencia::Entrada ||
                IndiceSinMayusculas(ListaDe(hijo, kTipoEdificio), f.tipoEdificio) >= 0);
    }
    const std::string t = TextoDe(hijo, f.criterio);
    if (f.criterio == kZona) {
        // The direction matters: with zone text B and value ABC only ZonaEnValor passes, with zone
        // text ABC and value B only ValorEnZona. Under ZonaEnValor a child with an empty zone text
        // passes for any value.
        return f.zona == PruebaZona::ValorEnZona ? Contiene(t, f.valor) : Contiene(f.valor, t);
    }
    return t == f.valor;
}

enum class Campo { Nombre, NombreCompleto };

// Appends the field of every child of the group (any group when none is given) that passes the
// filter (every child when none is given). With a second list and the criterion "Vigencia" the
// child's picture goes to the first list and the field to the second.
void ListarFiltrados(const Contenedor& contenedor, std::optional<std::string_view> grupo,
                     const Filtro* filtro, Campo campo, ListaTextos& lista1, ListaTextos* lista2) {
    for (int i = 0; i < contenedor.NumeroHijos(); ++i) {
        const ObjetoBase& hijo = *contenedor.ObtenerHijo(i);
        if ((grupo && hijo.ObtenerGrupo() != *grupo) || (filtro && !Pasa(hijo, *filtro))) {
            continue;
        }
        std::string texto =
            campo == Campo::Nombre ? hijo.ObtenerNombre() : hijo.ObtenerNombreCompleto();
        // Both lists grow together here, so picture i belongs to text i as long as the caller
        // passes lists of equal length. Under another criterion the texts go to the first list and
        // the second stays untouched.
        if (lista2 != nullptr && filtro != nullptr && filtro->criterio == kVigencia) {
            lista1.push_back(hijo.ObtenerImagen());
            lista2->push_back(std::move(texto));
        } else {
            lista1.push_back(std::move(texto));
        }
    }
}

}  // namespace

Contenedor::Contenedor(std::string nombre) : ObjetoBase(std::move(nombre)) {}

Contenedor::~Contenedor() {
    // Children go in index order, each taking its own children with it.
    for (auto& hijo : hijos) {
        hijo.reset();
    }
    // The counters restart for containers still alive too, so a number given later may already be
    // in use; creation therefore has to check each name against the children.
    ReiniciarContadoresNombre();
}

bool Contenedor::NombreValido(std::string_view) const {
    return true;
}

void Contenedor::AnadirHijo(std::unique_ptr<ObjetoBase> hijo) {
    if (hijo == nullptr) {
        return;
    }
    // The parent is set and the child is in the list before HijoAnadido runs, so the hook sees it
    // fully attached.
    hijo->padre = this;
    ObjetoBase& nuevo = *hijo;
    hijos.push_back(std::move(hijo));
    if (porNombre_.Activo()) {
        porNombre_.Anadir(&nuevo, nuevo.Nombre);
    }
    HijoAnadido(nuevo);
}

std::unique_ptr<ObjetoBase> Contenedor::QuitarHijo(ObjetoBase* hijo) {
    // Each child is held once; searched from the end, one just added, as a generation's piece
    // that it drops at once, is found without walking a long list.
    const auto desdeElFinal = std::find_if(hijos.rbegin(), hijos.rend(),
                                           [hijo](const auto& h) { return h.get() == hijo; });
    if (hijo == nullptr || desdeElFinal == hijos.rend()) {
        return nullptr;
    }
    const auto it = std::prev(desdeElFinal.base());
    // Ownership is taken out before erase, which would otherwise destroy the child.
    std::unique_ptr<ObjetoBase> quitado = std::move(*it);
    hijos.erase(it);
    porNombre_.Quitar(quitado.get());
    OlvidarNumero(quitado->Nombre);
    // The hook sees a child that is already out of the list but still has its parent; the link is
    // cut only afterwards.
    HijoQuitado(*quitado);
    quitado->padre = nullptr;
    return quitado;
}

void Contenedor::HijoRenombrado(ObjetoBase& hijo, std::string_view anterior) {
    if (hijo.padre != this) {
        return;
    }
    // The old name gives up its number, while the index receives the name the child bears now, so
    // this method must be called after the change.
    OlvidarNumero(anterior);
    porNombre_.Cambiar(&hijo, hijo.Nombre);
}

void Contenedor::HijoAnadido(ObjetoBase&) {}

void Contenedor::HijoQuitado(ObjetoBase&) {}

int Contenedor::NumeroHijos() const {
    return static_cast<int>(hijos.size());
}

ObjetoBase* Contenedor::ObtenerHijo(int indice) const {
    if (indice < 0 || indice >= NumeroHijos()) {
        return nullptr;
    }
    return hijos[static_cast<std::size_t>(indice)].get();
}

ObjetoBase* Contenedor::BuscarPorNombre(std::string_view nombre) {
    // The container itself comes first: a child with the same name is not reached this way, and
    // the container's own name counts as taken when names are chosen.
    return Nombre == nombre ? this : BuscarHijo(nombre);
}

ObjetoBase* Contenedor::BuscarHijo(std::string_view nombre) const {
    if (porNombre_.Responde(
            hijos.size(), [this](std::size_t i) { return hijos[i].get(); },
            [](const ObjetoBase& hijo) { return hijo.Nombre; })) {
        return porNombre_.Primero(nombre);
    }
    const auto hijo = std::find_if(hijos.begin(), hijos.end(),
                                   [&](const auto& h) { return h->Nombre == nombre; });
    return hijo == hijos.end() ? nullptr : hijo->get();
}

std::vector<ObjetoBase*> Contenedor::BuscarHijos(std::string_view nombre) const {
    if (porNombre_.Responde(
            hijos.size(), [this](std::size_t i) { return hijos[i].get(); },
            [](const ObjetoBase& hijo) { return hijo.Nombre; })) {
        return porNombre_.Todos(nombre);
    }
    std::vector<ObjetoBase*> encontrados;
    for (const auto& hijo : hijos) {
        if (hijo->Nombre == nombre) {
            encontrados.push_back(hijo.get());
        }
    }
    return encontrados;
}

std::size_t Contenedor::ContarHijos(std::string_view nombre) const {
    if (porNombre_.Responde(
            hijos.size(), [this](std::size_t i) { return hijos[i].get(); },
            [](const ObjetoBase& hijo) { return hijo.Nombre; })) {
        return porNombre_.Cuantos(nombre);
    }
    return static_cast<std::size_t>(std::count_if(
        hijos.begin(), hijos.end(), [&](const auto& h) { return h->Nombre == nombre; }));
}

ObjetoBase* Contenedor::BuscarPorNombreCompleto(std::string_view nombre) {
    if (NombreCompleto == nombre) {
        return this;
    }
    for (const auto& hijo : hijos) {
        if (hijo->NombreCompleto == nombre) {
            return hijo.get();
        }
    }
    return nullptr;
}

void Contenedor::ListarNombres(ListaTextos& lista) const {
    for (const auto& hijo : hijos) {
        lista.push_back(hijo->Nombre);
    }
}

void Contenedor::ListarNombresPorAtributo(ListaTextos&, std::string_view) const {}

void Contenedor::ListarNombresDeGrupo(std::string_view grupo, ListaTextos& lista) const {
    ListarFiltrados(*this, grupo, nullptr, Campo::Nombre, lista, nullptr);
}

void Contenedor::ListarNombresVigentes(std::string_view criterio, std::string_view valor,
                                       ListaTextos& lista) const {
    const Filtro filtro{criterio, valor, PruebaVigencia::Subcadena, PruebaZona::ValorEnZona};
    ListarFiltrados(*this, std::nullopt, &filtro, Campo::Nombre, lista, nullptr);
}

void Contenedor::ListarNombresVigentesDeGrupo(std::string_view criterio, std::string_view valor,
                                              std::string_view grupo, ListaTextos& lista) const {
    const Filtro filtro{criterio, valor, PruebaVigencia::Subcadena, PruebaZona::ZonaEnValor};
    ListarFiltrados(*this, grupo, &filtro, Campo::Nombre, lista, nullptr);
}

void Contenedor::ListarNombresPorZonaYVigencia(std::string_view criterio, std::string_view valor,
                                               std::string_view grupo, ListaTextos& lista1,
                                               ListaTextos& lista2) const {
    const Filtro filtro{criterio, valor, PruebaVigencia::Subcadena, PruebaZona::ZonaEnValor};
    ListarFiltrados(*this, grupo, &filtro, Campo::Nombre, lista1, &lista2);
}

void Contenedor::ListarNombresPorZonaVigenciaYEdificio(
    std::string_view criterio, std::string_view valor, std::string_view grupo,
    std::string_view tipoEdificio, ListaTextos& lista1, ListaTextos& lista2) const {
    const Filtro filtro{criterio, valor, PruebaVigencia::EntradaYEdificio, PruebaZona::ZonaEnValor,
                        tipoEdificio};
    ListarFiltrados(*this, grupo, &filtro, Campo::Nombre, lista1, &lista2);
}

void Contenedor::ListarGrupos(ListaTextos& lista) const {
    for (const auto& hijo : hijos) {
        // Compared, ignoring case, with all that the caller's list already holds, so the first
        // spelling stays and repeated calls add no duplicates.
        if (IndiceSinMayusculas(lista, hijo->Grupo) < 0) {
            lista.push_back(hijo->Grupo);
        }
    }
}

void Contenedor::ListarNombresCompletosDistintos(ListaTextos& lista) const {
    for (const auto& hijo : hijos) {
        if (IndiceSinMayusculas(lista, hijo->NombreCompleto) < 0) {
            lista.push_back(hijo->NombreCompleto);
        }
    }
}

void Contenedor::ListarNombresCompletosDeGrupo(std::string_view grupo, ListaTextos& lista) const {
    ListarFiltrados(*this, grupo, nullptr, Campo::NombreCompleto, lista, nullptr);
}

void Contenedor::ListarNombresCompletosPorZonaYVigencia(std::string_view criterio,
                                                        std::string_view valor,
                                                        std::string_view grupo, ListaTextos& lista1,
                                                        ListaTextos& lista2) const {
    const Filtro filtro{criterio, valor, PruebaVigencia::Subcadena, PruebaZona::ZonaEnValor};
    ListarFiltrados(*this, grupo, &filtro, Campo::NombreCompleto, lista1, &lista2);
}

void Contenedor::ListarNombresCompletosPorZonaVigenciaYEdificio(
    std::string_view criterio, std::string_view valor, std::string_view grupo,
    std::string_view tipoEdificio, ListaTextos& lista1, ListaTextos& lista2) const {
    const Filtro filtro{criterio, valor, PruebaVigencia::EntradaYEdificio, PruebaZona::ZonaEnValor,
                        tipoEdificio};
    ListarFiltrados(*this, grupo, &filtro, Campo::NombreCompleto, lista1, &lista2);
}

void Contenedor::ListarNombresCompletosDeGrupoVigentes(std::string_view criterio,
                                                       std::string_view valor,
                                                       std::string_view grupo,
                                                       ListaTextos& lista) const {
    const Filtro filtro{criterio, valor, PruebaVigencia::Entrada, PruebaZona::ZonaEnValor};
    ListarFiltrados(*this, grupo, &filtro, Campo::NombreCompleto, lista, nullptr);
}

// Draws a new number from the general counter at each try, so the numbers of taken names are used
// up. With the name Planta and the counter at 4 the first try is Planta_5.
std::string Contenedor::SiguienteNombreLibre() {
    std::string candidato;
    do {
        candidato = Nombre + "_" + std::to_string(SiguienteContadorGeneral());
    } while (BuscarPorNombre(candidato) != nullptr);
    return candidato;
}

std::string Contenedor::CrearHijo(std::string_view nombre, int tipo) {
    return CrearHijoConNombre(nombre, tipo, true);
}

// The plain base is offered first and numbered only if taken: with Muro in use and the general
// counter at 7, the next try is Muro008. An empty base stands for the container's own name, which
// is taken from the start, so that result is always numbered.
std::string Contenedor::NombreLibreNumerado(std::string_view base) {
    const std::string b = base.empty() ? Nombre : std::string(base);
    std::string candidato = b;
    while (BuscarPorNombre(candidato) != nullptr) {
        candidato = NombreNumerado(b);
    }
    return candidato;
}

// With numerar, kind 1, base P and its counter at 0, the first try is P01; without numerar the
// plain base is tried, and numbers come in only if it is taken.
std::string Contenedor::CrearHijoConNombre(std::string_view nombre, int tipo, bool numerar) {
    const std::string base = nombre.empty() ? Nombre : std::string(nombre);
    std::string candidato = numerar ? NombrePorDefecto(base, tipo) : base;
    bool tomado = BuscarPorNombre(candidato) != nullptr;
    if (const std::optional<int> contador = ContadorDeTipo(tipo); tomado && contador) {
        // From the number just offered, so that a run of taken numbers from 1 is seen whole.
        candidato = PrimerNumeroLibre(base, tipo, *contador);
        tomado = false;
    }
    // Only kinds without a number pattern enter this loop, as a patterned kind was settled above.
    // NombrePorDefecto gives them an empty name, so a taken base leads to one try with the empty
    // name.
    while (tomado) {
        std::string siguiente = NombrePorDefecto(base, tipo);
        // Only a kind without a number pattern can offer the same (empty) name again: taken
        // twice, there is no free name for it.
        if (siguiente == candidato) {
            return candidato;
        }
        candidato = std::move(siguiente);
        tomado = BuscarPorNombre(candidato) != nullptr;
    }
    AnadirHijo(CrearObjetoDeTipo(tipo, candidato));
    return candidato;
}

// Remembers for each base and kind that the numbers 1 to hasta are names of children, so a later
// search can skip them: with hasta at 5 and desde at 1 it starts at 6. The kind must have a
// pattern; without one NumeroDeTipoHasta adds nothing and the candidate would stay the same at
// each step.
std::string Contenedor::PrimerNumeroLibre(const std::string& base, int tipo, int desde) {
    auto tramo = std::find_if(tomados_.begin(), tomados_.end(), [&](const NumerosTomados& t) {
        return t.tipo == tipo && t.base == base;
    });
    if (tramo == tomados_.end()) {
        tramo = tomados_.insert(tomados_.end(), NumerosTomados{base, tipo, 0});
    }
    // Only a search that starts within the known run can lengthen it.
    const bool seguido = desde <= tramo->hasta + 1;
    for (int n = seguido ? std::max(desde, tramo->hasta + 1) : desde;; ++n) {
        // Each try also sets the kind's counter to n, so the counter ends on the number returned
        // and the next name follows from it.
        std::string libre = base + NumeroDeTipoHasta(tipo, n);
        const bool deHijo = BuscarHijo(libre) != nullptr;
        // Only a child's name lengthens the run. Where the container's own name takes a number,
        // the run stops there and the search goes on without it.
        if (deHijo && seguido && n == tramo->hasta + 1) {
            tramo->hasta = n;
        }
        if (!deHijo && BuscarPorNombre(libre) == nullptr) {
            return libre;
        }
    }
}

// Shortens the runs that a freed name belonged to, so its number can be offered again: with hasta
// at 5, freeing number 3 leaves 2, and a later search from 1 tries 3 first. Numbers 4 and 5 are
// then checked anew.
void Contenedor::OlvidarNumero(std::string_view nombre) {
    for (NumerosTomados& tramo : tomados_) {
        if (!nombre.starts_with(tramo.base)) {
            continue;
        }
        // The rest of the name must be written as the kind writes its numbers: for base P and two
        // digits, P3 and P03b change nothing.
        const std::optional<int> n = NumeroEnPatron(tramo.tipo, nombre.substr(tramo.base.size()));
        if (n && *n <= tramo.hasta) {
            tramo.hasta = *n - 1;
        }
    }
}

void Contenedor::AnadirDescripcion(ListaTextos&) const {}

std::string Contenedor::NombrePorDefecto(std::string_view prefijo, int tipo) {
    // An empty number means the kind has no pattern. The prefix is dropped too, and
    // CrearHijoConNombre relies on that to notice a repeated name.
    const std::string numero = SiguienteNumeroDeTipo(tipo);
    return numero.empty() ? std::string() : std::string(prefijo) + numero;
}

std::string Contenedor::NombreNumerado(std::string_view prefijo) {
    return std::string(prefijo) + plataforma::FormatoC("%03d", SiguienteContadorGeneral());
}
