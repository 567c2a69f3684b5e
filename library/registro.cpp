/*
 * Reads the documents folder and the family programs' install folders once, in the constructor,
 * and serves them from memory afterwards. The environment must be set before the first call to
 * Instancia, because only the constructor consults it. An empty documents folder ends the process
 * from inside that constructor, so no half-filled service is ever stored. The environment and the
 * instance live in separate function statics: releasing one does not reset the other.
 */
#include "library/registro.h"

#include <cstdlib>
#include <string_view>
#include <utility>

#include "common/singletons.h"
#include "platform/mensajes.h"

namespace {

std::unique_ptr<Registro>& Unico() {
    static std::unique_ptr<Registro> unico;
    return unico;
}

EntornoRegistro& Entorno() {
    static EntornoRegistro entorno;
    return entorno;
}

void RestablecerEntorno() {
    Entorno() = EntornoRegistro();
}

}  // namespace

std::string TextoSinDocumentos(const std::filesystem::path& ajustes) {
    // Each hex escape must be followed by a character that is not a hex digit, or the compiler
    // would take it as part of the escape; here that is an n.
    return std::string(Registro::kTextoSinDocumentos) + "\n\n" +
           (ajustes.empty()
                ? std::string("No hay fichero de ajustes donde buscarlo: no est\xC3\xA1n "
                              "definidas ni XDG_CONFIG_HOME ni HOME.")
                : "Se ha buscado el valor " + std::string(Registro::kValorPersonal) +
                      " de la secci\xC3\xB3n [" + Registro::kClaveCarpetasShell +
                      "] en el fichero " + ajustes.string() + ".");
}

namespace {

[[noreturn]] void TerminarSinDocumentos() {
    const EntornoRegistro& entorno = Entorno();
    plataforma::MensajesFlujo errorEstandar;
    // The fallback lives on this function's stack, which is enough because the message is shown
    // before the function ends.
    plataforma::ServicioMensajes& mensajes =
        entorno.mensajes != nullptr ? *entorno.mensajes : errorEstandar;
    // The user's file names where the documents folder is to be written.
    const std::string texto = entorno.leerAjustes
                                  ? std::string(Registro::kTextoSinDocumentos)
                                  : TextoSinDocumentos(plataforma::RutaAjustesUsuario());
    mensajes.Mostrar(texto, Registro::kTituloSinDocumentos, plataforma::Botones::Aceptar);
    if (entorno.terminar) {
        // A hook that throws leaves through the constructor, so the instance stays unset and the
        // next Instancia reads the settings again.
        entorno.terminar(Registro::kCodigoSinDocumentos);
    }
    // Keeps the noreturn promise when the hook is unset or comes back; returning from here would
    // be undefined behaviour.
    std::exit(Registro::kCodigoSinDocumentos);
}

// Characters of a UTF-8 text: its bytes that do not continue a sequence.
std::size_t Caracteres(std::string_view texto) {
    std::size_t n = 0;
    for (const char c : texto) {
        // Continuation bytes have the top bits 10. In "año" the bytes are 61 C3 B1 6F: B1 is
        // skipped and the count is 3.
        n += (static_cast<unsigned char>(c) & 0xC0U) != 0x80U ? 1 : 0;
    }
    return n;
}

}  // namespace

void Registro::PonerEntorno(EntornoRegistro entorno) {
    singletons::RegistrarLiberacion(RestablecerEntorno);
    // A service already built keeps what it read; the new environment counts from the next
    // construction.
    Entorno() = std::move(entorno);
}

Registro& Registro::Instancia() {
    auto& unico = Unico();
    if (!unico) {
        // The constructor is private, so std::make_unique could not call it.
        unico.reset(new Registro());
    }
    return *unico;
}

void Registro::LiberarInstancia() {
    // References handed out by Instancia or ObtenerInstalacion dangle after this.
    Unico().reset();
}

Registro::Registro() {
    const EntornoRegistro& entorno = Entorno();
    const plataforma::Ajustes ajustes =
        entorno.leerAjustes ? entorno.leerAjustes() : plataforma::Ajustes::DelUsuario();

    documentos_ = ajustes.LeerTexto(kClaveCarpetasShell, kValorPersonal);
    if (documentos_.empty()) {
        TerminarSinDocumentos();
    }

    // Must come before the subkey loop: the flag set here stops a plain VANTORA subkey from
    // overwriting this entry.
    if (ajustes.ExisteClave(kClaveVantoraGt)) {
        vantoraGt_ = true;
        instalaciones_[static_cast<std::size_t>(Programa::Vantora)] = {
            true, ajustes.LeerTexto(kClaveVantoraGt, "Install_Dir")};
    }

    // Subkey names are compared exactly, case and all.
    constexpr std::pair<std::string_view, Programa> kSubclaves[] = {{"PAVEX", Programa::Pavex},
                                                                    {"TW", Programa::Tw},
                                                                    {"VANTORA", Programa::Vantora},
                                                                    {"Jalvis", Programa::Jalvis},
                                                                    {"NOVEK", Programa::Novek}};
    for (const std::string& subclave : ajustes.Subclaves(kClaveOrmindel)) {
        for (const auto& [nombre, programa] : kSubclaves) {
            // With the GT key present, "VANTORA" is passed over; a subkey "Tw" matches nothing, as
            // the table has "TW".
            if (subclave != nombre || (programa == Programa::Vantora && vantoraGt_)) {
                continue;
            }
            const std::string clave = std::string(kClaveOrmindel) + "\\" + subclave;
            instalaciones_[static_cast<std::size_t>(programa)] = {true,
                                                                  ajustes.LeerTexto(clave, "App")};
        }
    }
}

bool Registro::ObtenerDirectorioPersonal(std::string& carpeta) const {
    // The folder is copied even when the answer is false, so a caller can still use one that is
    // too long.
    carpeta = documentos_;
    return !documentos_.empty() && Caracteres(documentos_) <= kLongitudMaximaDocumentos;
}

const Registro::Instalacion& Registro::ObtenerInstalacion(Programa programa) const {
    // The enumerator is the array index, so the array's size must follow the enumeration. A
    // program that was not found answers false and an empty path.
    return instalaciones_[static_cast<std::size_t>(programa)];
}
