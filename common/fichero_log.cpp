#include "common/fichero_log.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "common/mensajes_numerados.h"
#include "common/orden_local.h"
#include "common/singletons.h"
#include "platform/ficheros.h"

namespace {

constexpr const char* kNombreFichero = "Tessvo.log";

// The categories in the order of their lines; a line's name and blanks fill ten characters.
constexpr const char* kLineasEstado[] = {
    "EDIFICIO  =", "PLANTA    =", "ESPACIO   =", "MUROEXT   =", "MUROINT   =",
    "MUROCT    =", "MUROTR    =", "VENTANA   =", "HUECO     =", "CONDICION =",
};

struct Tipo {
    int tipo;
    int categoria;  // line of its status; -1 for none
    const char* prefijo;
    // The keywords that end the BDL headers of its elements: a finding about a value of such an
    // element marks this kind's category, whatever kind lists it.
    std::array<std::string_view, 2> palabras = {};
};

// Every kind of finding and the header line it marks, in one table: the kinds that have a
// category, a prefix or a header keyword; the others have none. The trombe walls (41), which the
// load names and does not read, have MUROTR (line 6) and no prefix: their findings name the
// block. Prefixes in Windows-1252.
constexpr Tipo kTipos[] = {
    {0, 0, "EDIFICIO: ", {"BUILD-PARAMETERS"}},
    {1, 1, "PLANTA: ", {"FLOOR"}},
    {2, 2, "ESPACIO: ", {"SPACE"}},
    {3, 3, "MURO EXTERIOR: ", {"EXTERIOR-WALL"}},
    {4, 7, "VENTANA: ", {"WINDOW"}},
    {5, 4, "MURO INTERIOR: ", {"INTERIOR-WALL"}},
    {6, 5, "MURO CONT TER: ", {"UNDERGROUND-WALL"}},
    {7, -1, "SOMBRA: "},
    {10, -1, "VIDRIO: "},
    {11, -1, "MARCO: "},
    {12, -1, "CERRAMIENTO: "},
    {13, -1, "MATERIAL: "},
    {16, 8, "HUECO: ", {"GAP"}},
    {36, 9, "CONDICI\xD3N OPERACI\xD3N: ", {"SPACE-CONDITIONS", "SYSTEM-CONDITIONS"}},
    {41, 6, "", {"TROMBE-WALL"}},
};

std::string_view SinBlancos(std::string_view texto) {
    const auto blanco = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!texto.empty() && blanco(texto.front())) {
        texto.remove_prefix(1);
    }
    while (!texto.empty() && blanco(texto.back())) {
        texto.remove_suffix(1);
    }
    return texto;
}

// `"P1" = FLOOR`: the keyword whole, after the "=" that follows the quoted name.
bool EsCabeceraDe(std::string_view linea, std::string_view palabra) {
    if (palabra.empty() || !linea.ends_with(palabra)) {
        return false;
    }
    std::string_view antes = SinBlancos(linea.substr(0, linea.size() - palabra.size()));
    if (antes.empty() || antes.back() != '=') {
        return false;
    }
    antes = SinBlancos(antes.substr(0, antes.size() - 1));
    return antes.size() >= 2 && antes.front() == '"' && antes.back() == '"';
}

const Tipo* BuscarTipo(int tipo) {
    const auto* t = std::find_if(std::begin(kTipos), std::end(kTipos),
                                 [tipo](const Tipo& c) { return c.tipo == tipo; });
    return t == std::end(kTipos) ? nullptr : t;
}

std::unique_ptr<FicheroLog>& Unico() {
    static std::unique_ptr<FicheroLog> unico;
    return unico;
}

FicheroLog::RutaTemporal& Ruta() {
    static FicheroLog::RutaTemporal ruta;
    return ruta;
}

void OlvidarRuta() {
    Ruta() = nullptr;
}

// Scopes of `FicheroLog::UnaEscritura` alive; they outlive any one instance of the list.
int& EscriturasAplazadas() {
    static int n = 0;
    return n;
}

}  // namespace

FicheroLog& FicheroLog::Instancia() {
    return singletons::Unico(Unico(), LiberarInstancia, [] { return new FicheroLog(); });
}

void FicheroLog::LiberarInstancia() {
    Unico().reset();
}

void FicheroLog::PonerRutaTemporal(RutaTemporal ruta) {
    singletons::RegistrarLiberacion(OlvidarRuta);
    Ruta() = std::move(ruta);
}

FicheroLog::FicheroLog() {
    Reiniciar();
}

bool FicheroLog::OrdenLocal::operator()(const std::string& a, const std::string& b) const {
    return CompararTextoLocal(a, b) < 0;
}

void FicheroLog::Reiniciar() {
    nombreFichero_ = kNombreFichero;
    estados_.fill("bien");
    mensajes_.clear();
    Actualizar();
}

void FicheroLog::Actualizar() {
    if (EscriturasAplazadas() > 0) {
        pendiente_ = true;
        return;
    }
    pendiente_ = false;
    Escribir();
}

bool FicheroLog::Marcar(int tipo) {
    const Tipo* t = BuscarTipo(tipo);
    if (t == nullptr || t->categoria < 0) {
        return false;
    }
    std::string& estado = estados_[static_cast<std::size_t>(t->categoria)];
    const bool cambia = estado != "mal";
    estado = "mal";
    return cambia;
}

void FicheroLog::PonerEstado(int tipo, std::string_view estado) {
    if (estado == "mal") {
        Marcar(tipo);
    }
    Actualizar();
}

void FicheroLog::MarcarCabecera(std::string_view cabecera) {
    const std::string_view linea = SinBlancos(cabecera);
    for (const Tipo& t : kTipos) {
        if (std::ranges::any_of(t.palabras, [linea](std::string_view palabra) {
                return EsCabeceraDe(linea, palabra);
            })) {
            // The file changes only with the header: the finding is written with its own report.
            if (Marcar(t.tipo)) {
                Actualizar();
            }
            return;
        }
    }
}

void FicheroLog::AnadirError(int tipo, std::string_view texto) {
    // A category with a finding listed is not "bien", whoever reported it.
    Marcar(tipo);
    const Tipo* t = BuscarTipo(tipo);
    std::string mensaje = t != nullptr ? t->prefijo : "";
    mensaje.append(texto);
    mensaje += '\n';
    mensajes_.insert(std::move(mensaje));
    Actualizar();
}

FicheroLog::UnaEscritura::UnaEscritura() {
    ++EscriturasAplazadas();
}

FicheroLog::UnaEscritura::~UnaEscritura() {
    if (--EscriturasAplazadas() == 0 && Unico() && Unico()->pendiente_) {
        Unico()->Actualizar();
    }
}

std::filesystem::path FicheroLog::RutaFichero() const {
    return Ruta() ? Ruta()(nombreFichero_) : std::filesystem::path();
}

bool FicheroLog::Escribir() const {
    if (nombreFichero_.empty() || !Ruta()) {
        return false;
    }
    std::string texto;
    for (std::size_t i = 0; i < estados_.size(); ++i) {
        texto += kLineasEstado[i] + estados_[i] + '\n';
    }
    texto += "\n**** LISTA DE ERRORES **** \n";
    for (const std::string& mensaje : mensajes_) {
        texto += mensaje;
    }
    texto += "**************************";
    if (!plataforma::EscribirFichero(Ruta()(nombreFichero_),
                                     plataforma::ConFinesDeLineaCrLf(texto))) {
        Error::Instancia().Mostrar(0, nombreFichero_);
        return false;
    }
    return true;
}
