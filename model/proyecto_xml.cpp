#include "model/proyecto_xml.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cstdio>
#include <set>
#include <sstream>
#include <string>

#include "common/mensajes_aerovia.h"
#include "model/edificio.h"
#include "model/espacio.h"
#include "model/planta.h"
#include "model/ventilacion_xml.h"
#include "platform/codificacion.h"
#include "platform/ficheros.h"

namespace {

namespace fs = std::filesystem;

// How the host's file is stored, so that it is written back the same way.
struct FormaFichero {
    pugi::xml_encoding codificacion = pugi::encoding_utf8;
    bool cp1252 = false;  // converted by us: pugixml has no Windows-1252
    bool bom = false;
    bool crlf = false;
};

std::string EnMinusculas(std::string texto) {
    std::transform(texto.begin(), texto.end(), texto.begin(), [](unsigned char c) {
        return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    });
    return texto;
}

// The encoding named in the declaration, lower case; empty when there is none.
std::string CodificacionDeclarada(const std::string& bytes) {
    if (!bytes.starts_with("<?xml")) {
        return {};
    }
    const std::string declaracion = bytes.substr(0, bytes.find("?>"));
    const std::size_t clave = declaracion.find("encoding");
    if (clave == std::string::npos) {
        return {};
    }
    const std::size_t apertura = declaracion.find_first_of("\"'", clave);
    if (apertura == std::string::npos) {
        return {};
    }
    const std::size_t cierre = declaracion.find(declaracion[apertura], apertura + 1);
    return EnMinusculas(declaracion.substr(apertura + 1, cierre - apertura - 1));
}

FormaFichero FormaDe(const std::string& bytes) {
    FormaFichero forma;
    forma.crlf = bytes.find("\r\n") != std::string::npos;
    if (bytes.starts_with("\xEF\xBB\xBF")) {
        forma.bom = true;
    } else if (bytes.starts_with("\xFF\xFE")) {
        forma.codificacion = pugi::encoding_utf16_le;
        forma.bom = true;
        forma.crlf = false;
    } else if (bytes.starts_with("\xFE\xFF")) {
        forma.codificacion = pugi::encoding_utf16_be;
        forma.bom = true;
        forma.crlf = false;
    } else {
        const std::string declarada = CodificacionDeclarada(bytes);
        if (declarada == "windows-1252" || declarada == "cp1252") {
            forma.cp1252 = true;
        } else if (declarada == "iso-8859-1" || declarada == "latin1" || declarada == "latin-1") {
            forma.codificacion = pugi::encoding_latin1;
        }
    }
    return forma;
}

constexpr unsigned kAnalisis = pugi::parse_full;

bool Cargar(const fs::path& ruta, pugi::xml_document& documento, FormaFichero& forma) {
    const std::optional<std::string> bytes = plataforma::LeerFichero(ruta);
    if (!bytes) {
        return false;
    }
    forma = FormaDe(*bytes);
    if (forma.cp1252) {
        const std::string utf8 = plataforma::Utf8DesdeCp1252(*bytes);
        return documento.load_buffer(utf8.data(), utf8.size(), kAnalisis, pugi::encoding_utf8);
    }
    return documento.load_buffer(bytes->data(), bytes->size(), kAnalisis, forma.codificacion);
}

std::string Serializar(const pugi::xml_document& documento, const FormaFichero& forma) {
    std::ostringstream salida;
    unsigned formato = pugi::format_indent | pugi::format_no_declaration;
    if (forma.bom) {
        formato |= pugi::format_write_bom;
    }
    documento.save(salida, "  ", formato, forma.cp1252 ? pugi::encoding_utf8 : forma.codificacion);
    std::string bytes = salida.str();
    if (forma.cp1252) {
        bytes = plataforma::Cp1252DesdeUtf8(bytes);
    }
    return forma.crlf ? plataforma::ConFinesDeLineaCrLf(bytes) : bytes;
}

// Writes a new file beside the original and renames it over it; the original is untouched
// unless the whole new file was written.
bool ReemplazarFichero(const fs::path& ruta, const std::string& bytes) {
    std::error_code error;
    fs::path destino = fs::weakly_canonical(ruta, error);
    if (error) {
        destino = ruta;
    }
    std::FILE* fichero = nullptr;
    fs::path temporal;
    for (int intento = 0; intento < 100 && fichero == nullptr; ++intento) {
        temporal = destino;
        temporal += ".guardando" + std::to_string(intento);
        fichero = std::fopen(temporal.c_str(), "wbx");
        if (fichero == nullptr && !fs::exists(temporal, error)) {
            return false;  // the folder takes no new file
        }
    }
    if (fichero == nullptr) {
        return false;
    }
    const bool escrito = std::fwrite(bytes.data(), 1, bytes.size(), fichero) == bytes.size();
    const bool cerrado = std::fclose(fichero) == 0;
    if (escrito && cerrado) {
        fs::permissions(temporal, fs::status(destino, error).permissions(), error);
        fs::rename(temporal, destino, error);
        if (!error) {
            return true;
        }
    }
    fs::remove(temporal, error);
    return false;
}

// The first child of that name: the walk finds floors and spaces by name.
ObjetoBase* PrimerHijoDeNombre(const ObjetoBase& padre, const std::string& nombre) {
    for (int i = 0; i < padre.NumeroHijos(); ++i) {
        if (padre.ObtenerHijo(i)->TieneNombre(nombre)) {
            return padre.ObtenerHijo(i);
        }
    }
    return nullptr;
}

void Avisar(const std::string& texto) {
    MensajesAerovia().Mostrar(texto, "Advertencia", plataforma::Botones::Aceptar,
                              plataforma::Icono::Aviso);
}

void InformarError(const std::string& texto) {
    MensajesAerovia().Mostrar(texto, "Error", plataforma::Botones::Aceptar,
                              plataforma::Icono::Error);
}

std::string Lista(const ListaTextos& nombres) {
    std::string texto;
    for (const std::string& nombre : nombres) {
        texto += "\n" + plataforma::Utf8DesdeCp1252(nombre);
    }
    return texto;
}

// Loads the host's file and finds, or adds, the element that holds this program's block.
EstadoXML AbrirProyecto(const fs::path& ruta, pugi::xml_document& documento, FormaFichero& forma,
                        pugi::xml_node& tramontel) {
    if (!Cargar(ruta, documento, forma)) {
        InformarError("No se puede leer el fichero " + ruta.string());
        return EstadoXML::FicheroIlegible;
    }
    pugi::xml_node raiz = documento.child("CTE-HE-XML");
    if (!raiz) {
        InformarError("El fichero " + ruta.string() + " no tiene el elemento CTE-HE-XML");
        return EstadoXML::SinRaiz;
    }
    tramontel = raiz.child("Tramontel");
    if (!tramontel) {
        tramontel = raiz.append_child("Tramontel");
    }
    return EstadoXML::Correcto;
}

EstadoXML GuardarProyecto(const fs::path& ruta, const pugi::xml_document& documento,
                          const FormaFichero& forma) {
    if (!ReemplazarFichero(ruta, Serializar(documento, forma))) {
        InformarError("No se ha podido guardar el fichero " + ruta.string());
        return EstadoXML::NoEscrito;
    }
    return EstadoXML::Correcto;
}

}  // namespace

EstadoXML LeerVentilacionProyecto(const fs::path& ruta, Edificio& edificio) {
    pugi::xml_document documento;
    FormaFichero forma;
    if (!Cargar(ruta, documento, forma)) {
        return EstadoXML::FicheroIlegible;
    }
    const pugi::xml_node raiz = documento.child("CTE-HE-XML");
    if (!raiz) {
        return EstadoXML::SinRaiz;
    }
    const pugi::xml_node bloque = raiz.child("Tramontel").child("Aerovia");
    if (!bloque) {
        return EstadoXML::SinBloque;
    }
    ListaTextos avisos;
    edificio.LeerVentilacionXML(bloque, avisos);
    for (int i = 0; i < edificio.NumeroHijos(); ++i) {
        auto* planta = dynamic_cast<Planta*>(
            PrimerHijoDeNombre(edificio, edificio.ObtenerHijo(i)->ObtenerNombre()));
        if (planta == nullptr) {
            continue;
        }
        planta->LeerVentilacionXML(bloque);
        for (int j = 0; j < planta->NumeroHijos(); ++j) {
            auto* espacio = dynamic_cast<Espacio*>(
                PrimerHijoDeNombre(*planta, planta->ObtenerHijo(j)->ObtenerNombre()));
            if (espacio != nullptr) {
                espacio->LeerVentilacionXML(bloque);
            }
        }
    }
    if (!avisos.empty()) {
        Avisar("Valores de ventilaci\xC3\xB3n no v\xC3\xA1lidos en " + ruta.filename().string() +
               "; se mantienen los anteriores:" + Lista(avisos));
    }
    return EstadoXML::Correcto;
}

EstadoXML GuardarVentilacionProyecto(const fs::path& ruta, const Edificio& edificio) {
    pugi::xml_document documento;
    FormaFichero forma;
    pugi::xml_node tramontel;
    if (const EstadoXML estado = AbrirProyecto(ruta, documento, forma, tramontel);
        estado != EstadoXML::Correcto) {
        return estado;
    }
    tramontel.remove_child("Aerovia");
    pugi::xml_node bloque = tramontel.append_child("Aerovia");

    std::set<std::string> escritos;
    ListaTextos repetidos;
    const auto anotar = [&](const std::string& elemento, const std::string& nombre) {
        if (!escritos.insert(elemento).second &&
            std::find(repetidos.begin(), repetidos.end(), nombre) == repetidos.end()) {
            repetidos.push_back(nombre);
        }
    };
    edificio.GuardarVentilacionXML(bloque);
    for (int i = 0; i < edificio.NumeroHijos(); ++i) {
        const auto* planta = dynamic_cast<const Planta*>(
            PrimerHijoDeNombre(edificio, edificio.ObtenerHijo(i)->ObtenerNombre()));
        if (planta == nullptr) {
            continue;
        }
        planta->GuardarVentilacionXML(bloque);
        anotar(NombreElementoXML("OZ_Planta_", planta->ObtenerNombre()), planta->ObtenerNombre());
        for (int j = 0; j < planta->NumeroHijos(); ++j) {
            const auto* espacio = dynamic_cast<const Espacio*>(
                PrimerHijoDeNombre(*planta, planta->ObtenerHijo(j)->ObtenerNombre()));
            if (espacio == nullptr) {
                continue;
            }
            espacio->GuardarVentilacionXML(bloque);
            anotar(NombreElementoXML("OZ_Espacio_", espacio->ObtenerNombre()),
                   espacio->ObtenerNombre());
        }
    }

    if (const EstadoXML estado = GuardarProyecto(ruta, documento, forma);
        estado != EstadoXML::Correcto) {
        return estado;
    }
    if (!repetidos.empty()) {
        Avisar(
            "Hay plantas o espacios con el mismo nombre; solo se guardan los valores del "
            "primero:" +
            Lista(repetidos));
    }
    return EstadoXML::Correcto;
}

EstadoXML ModificarBloqueProyecto(const fs::path& ruta,
                                  const std::function<void(pugi::xml_node bloque)>& cambiar) {
    pugi::xml_document documento;
    FormaFichero forma;
    pugi::xml_node tramontel;
    if (const EstadoXML estado = AbrirProyecto(ruta, documento, forma, tramontel);
        estado != EstadoXML::Correcto) {
        return estado;
    }
    pugi::xml_node bloque = tramontel.child("Aerovia");
    if (!bloque) {
        bloque = tramontel.append_child("Aerovia");
    }
    cambiar(bloque);
    if (const EstadoXML estado = GuardarProyecto(ruta, documento, forma);
        estado != EstadoXML::Correcto) {
        return estado;
    }
    return EstadoXML::Correcto;
}

EstadoXML LeerBloqueProyecto(const fs::path& ruta,
                             const std::function<void(pugi::xml_node bloque)>& leer) {
    pugi::xml_document documento;
    FormaFichero forma;
    if (!Cargar(ruta, documento, forma)) {
        InformarError("No se puede leer el fichero " + ruta.string());
        return EstadoXML::FicheroIlegible;
    }
    leer(documento.child("CTE-HE-XML").child("Tramontel").child("Aerovia"));
    return EstadoXML::Correcto;
}
