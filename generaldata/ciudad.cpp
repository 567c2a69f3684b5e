/*
 * Holds the localities loaded from the climate folders and the name of the chosen one, and answers
 * queries about both. The constructor reads the folder list from the settings and hands each
 * folder to the environment's loading callback, which fills the records. The environment must
 * therefore be set before the first use of the instance, as setting it later reloads nothing. The
 * choice is stored as a name and looked up at each query.
 */
#include "generaldata/ciudad.h"

#include <utility>

#include "common/mensajes_numerados.h"
#include "common/singletons.h"
#include "generaldata/limites_transmitancia.h"
#include "library/directorios.h"

namespace {

// A local static is built on first call, so static objects in other sources can use it whatever
// their initialization order.
std::unique_ptr<Ciudad>& Unico() {
    static std::unique_ptr<Ciudad> unico;
    return unico;
}

EntornoCiudad& Entorno() {
    static EntornoCiudad entorno;
    return entorno;
}

void RestablecerEntorno() {
    Entorno() = EntornoCiudad();
}

// The folders that the registry lists for the climate data, in the order of its subkeys.
std::vector<std::string> CarpetasClimaticas(const plataforma::Ajustes& ajustes) {
    std::vector<std::string> carpetas;
    const std::string clave = Ciudad::kClaveDatosClimaticos;
    if (!ajustes.ExisteClave(clave)) {
        return carpetas;
    }
    for (const std::string& subclave : ajustes.Subclaves(clave)) {
        const std::string ruta = clave + "\\" + subclave;
        if (ajustes.ExisteClave(ruta)) {
            carpetas.push_back(ajustes.LeerTexto(ruta, Ciudad::kValorDirectorio));
        }
    }
    return carpetas;
}

// The comparison ignores case and the first spelling stays: after "Madrid", "MADRID" is not added.
void AnadirSiFalta(ListaTextos& lista, const std::string& texto) {
    if (IndiceSinMayusculas(lista, texto) < 0) {
        lista.push_back(texto);
    }
}

}  // namespace

void Ciudad::PonerEntorno(EntornoCiudad entorno) {
    // Registered so that releasing the singletons also restores the default environment, with its
    // callbacks empty.
    singletons::RegistrarLiberacion(RestablecerEntorno);
    Entorno() = std::move(entorno);
}

Ciudad& Ciudad::Instancia() {
    return singletons::Unico(Unico(), LiberarInstancia, [] { return new Ciudad(); });
}

void Ciudad::LiberarInstancia() {
    Unico().reset();
}

Ciudad::Ciudad() {
    Error::Instancia();
    Directorios::Instancia();
    const EntornoCiudad& entorno = Entorno();
    const plataforma::Ajustes ajustes =
        entorno.leerAjustes ? entorno.leerAjustes() : plataforma::Ajustes::DelUsuario();
    for (const std::string& carpeta : CarpetasClimaticas(ajustes)) {
        // Without a callback the folders are passed over and the list of localities stays empty.
        if (entorno.cargarCarpeta) {
            entorno.cargarCarpeta(carpeta, registros_);
        }
    }
}

const ObjetoCiudad* Ciudad::Actual() const {
    return BuscarLocalidad(actual_);
}

// The name is stored without checking it against the records; an unknown one makes Actual return
// null.
void Ciudad::PonerTexto(std::string_view nombre, std::string_view texto) {
    if (nombre == "Ciudad") {
        actual_ = texto;
    }
}

// With no locality found, the caller's text is left as it was, whereas ObtenerReal overwrites its
// value with kSinLocalidad.
void Ciudad::ObtenerTexto(std::string_view nombre, std::string& valor) const {
    if (nombre == "Ciudad") {
        valor = actual_;
    } else if (const ObjetoCiudad* ciudad = Actual()) {
        ciudad->ObtenerTexto(nombre, valor);
    }
}

void Ciudad::ObtenerReal(std::string_view nombre, float& valor) const {
    if (const ObjetoCiudad* ciudad = Actual()) {
        ciudad->ObtenerReal(nombre, valor);
    } else {
        valor = kSinLocalidad;
    }
}

// Matches exactly, case included, and the first of several equal names wins. The records keep
// ownership of the result.
const ObjetoCiudad* Ciudad::BuscarLocalidad(std::string_view nombre) const {
    for (const auto& registro : registros_) {
        if (registro->Ciudad == nombre) {
            return registro.get();
        }
    }
    return nullptr;
}

void Ciudad::ListarLocalidades(ListaTextos& lista) const {
    for (const auto& registro : registros_) {
        lista.push_back(registro->Ciudad);
    }
}

void Ciudad::ListarCampo(std::string_view campo, ListaTextos& lista) const {
    for (const auto& registro : registros_) {
        // Declared inside the loop so that a field one record does not fill cannot show the
        // previous record's text. Each record adds one entry, repeats included, which keeps this
        // list aligned with ListarLocalidades.
        std::string valor;
        registro->ObtenerTexto(campo, valor);
        lista.push_back(valor);
    }
}

void Ciudad::ListarDistintos(std::string_view tipo, ListaTextos& lista) const {
    // A pointer to member lets one loop serve both fields; an unknown type returns with the list
    // untouched.
    std::string ObjetoCiudad::*campo = nullptr;
    if (tipo == "Provincias") {
        campo = &ObjetoCiudad::Provincia;
    } else if (tipo == "Zonas") {
        campo = &ObjetoCiudad::Zona;
    } else {
        return;
    }
    for (const auto& registro : registros_) {
        AnadirSiFalta(lista, (*registro).*campo);
    }
}

void Ciudad::ListarFiltrado(std::string_view tipo, std::string_view filtro,
                            ListaTextos& lista) const {
    for (const auto& registro : registros_) {
        bool entra = false;
        if (tipo == "Localidades") {
            entra = registro->Provincia == filtro;
        } else if (tipo == "Zonas" && filtro == "-- Todas --") {
            entra = registro->Ciudad.find("_Localidad") == std::string::npos;
        } else if (tipo == "Zonas") {
            entra = registro->Zona == filtro;
        }
        if (entra) {
            AnadirSiFalta(lista, registro->Ciudad);
        }
    }
}

// With no locality chosen both zones go on as empty texts.
float Ciudad::TransmitanciaLimite(int clase, std::string_view banda) const {
    std::string zona;
    std::string zonaAntigua;
    ObtenerTexto("Zona", zona);
    ObtenerTexto("ZonaNBE", zonaAntigua);
    return LimitePorBanda(clase, banda, zona, zonaAntigua);
}
