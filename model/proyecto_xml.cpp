#include "model/proyecto_xml.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "common/contenedor.h"
#include "common/fichero_log.h"
#include "common/mensajes_aerovia.h"
#include "model/edificio.h"
#include "model/empalme_bloque.h"
#include "model/espacio.h"
#include "model/fichero_anfitrion.h"
#include "model/indice_elementos_xml.h"
#include "model/nombres_xml.h"
#include "model/planta.h"
#include "model/reglas_ventilacion.h"
#include "model/ventilacion_xml.h"
#include "model/vocabulario_ventilacion.h"
#include "platform/codificacion.h"
#include "platform/ficheros.h"

namespace {

namespace fs = std::filesystem;

// Indentation of the host's file is not kept as nodes: the block is laid out anew.
constexpr unsigned kAnalisis = pugi::parse_default | pugi::parse_ws_pcdata_single;

struct Proyecto {
    FicheroAnfitrion fichero;
    pugi::xml_document documento;
};

void InformarError(const std::string& texto) {
    MensajesAerovia().Mostrar(texto, "Error", plataforma::Botones::Aceptar,
                              plataforma::Icono::Error);
}

// The file read and parsed. Bytes that its encoding does not allow are always reported: neither
// a read nor a save could keep them; other failures only when informar.
EstadoXML Cargar(const fs::path& ruta, Proyecto& proyecto, bool informar) {
    std::optional<std::string> bytes = plataforma::LeerFichero(ruta);
    if (!bytes) {
        if (informar) {
            InformarError("No se puede leer el fichero " + ruta.string());
        }
        return EstadoXML::FicheroIlegible;
    }
    LecturaAnfitrion lectura = DecodificarAnfitrion(std::move(*bytes));
    if (!lectura.fichero) {
        InformarError("El fichero " + ruta.string() + " " + lectura.error +
                      ": no se lee ni se guarda su bloque de ventilaci\xC3\xB3n");
        return EstadoXML::FicheroIlegible;
    }
    proyecto.fichero = std::move(*lectura.fichero);
    const std::string& texto = proyecto.fichero.texto;
    if (!proyecto.documento.load_buffer(texto.data(), texto.size(), kAnalisis,
                                        pugi::encoding_utf8)) {
        if (informar) {
            InformarError("No se puede leer el fichero " + ruta.string());
        }
        return EstadoXML::FicheroIlegible;
    }
    return EstadoXML::Correcto;
}

}  // namespace

// The host's own read-only mark: a file its owner may not write, or one we cannot open to write.
bool EsDeSoloLectura(const fs::path& ruta) {
    std::error_code error;
    const fs::perms permisos = fs::status(ruta, error).permissions();
    if (!error && (permisos & fs::perms::owner_write) == fs::perms::none) {
        return true;
    }
    const std::ofstream prueba(ruta, std::ios::binary | std::ios::app);
    return !prueba.is_open();
}

std::string MensajeSoloLectura(const fs::path& ruta) {
    return "El fichero " + ruta.string() + " es de solo lectura: no se ha guardado";
}

std::string MotivoSinGuardar(const fs::path& ruta) {
    std::error_code error;
    if (!fs::is_regular_file(ruta, error)) {
        return {};
    }
    if (EsDeSoloLectura(ruta)) {
        return MensajeSoloLectura(ruta);
    }
    fs::path carpeta = fs::weakly_canonical(ruta, error).parent_path();
    if (error || carpeta.empty()) {
        carpeta = ruta.has_parent_path() ? ruta.parent_path() : fs::path(".");
    }
    if (const int sinSitio = plataforma::ErrorAlCrearEn(carpeta); sinSitio != 0) {
        return "El fichero " + ruta.string() +
               " no se puede guardar, porque se guarda escribiendo uno nuevo a su lado y " +
               plataforma::MotivoErrorFichero(sinSitio);
    }
    return {};
}

namespace {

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

// The first child of that name: the walk finds floors and spaces by name, through the
// container's own index of its children.
ObjetoBase* PrimerHijoDeNombre(const ObjetoBase& padre, const std::string& nombre) {
    if (const auto* contenedor = dynamic_cast<const Contenedor*>(&padre)) {
        return contenedor->BuscarHijo(nombre);
    }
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

std::string Lista(const ListaTextos& nombres) {
    std::string texto;
    for (const std::string& nombre : nombres) {
        texto += "\n" + plataforma::Utf8DesdeCp1252(nombre);
    }
    return texto;
}

// The floors' and spaces' names of the model, in the walk's order, and the kind of each.
struct NombresDelModelo {
    std::vector<std::string> plantas;
    std::vector<std::string> espacios;
    int tipoPlanta = 0;
    int tipoEspacio = 0;
};

template <typename Funcion>
void RecorrerPlantasYEspacios(const Edificio& edificio, Funcion&& funcion) {
    for (int i = 0; i < edificio.NumeroHijos(); ++i) {
        const auto* planta = dynamic_cast<const Planta*>(
            PrimerHijoDeNombre(edificio, edificio.ObtenerHijo(i)->ObtenerNombre()));
        if (planta == nullptr) {
            continue;
        }
        funcion(*planta);
        for (int j = 0; j < planta->NumeroHijos(); ++j) {
            if (const auto* espacio = dynamic_cast<const Espacio*>(
                    PrimerHijoDeNombre(*planta, planta->ObtenerHijo(j)->ObtenerNombre()))) {
                funcion(*espacio);
            }
        }
    }
}

NombresDelModelo Nombres(const Edificio& edificio) {
    NombresDelModelo nombres;
    RecorrerPlantasYEspacios(edificio, [&](const auto& elemento) {
        if constexpr (std::is_same_v<std::decay_t<decltype(elemento)>, Planta>) {
            nombres.plantas.push_back(elemento.ObtenerNombre());
            nombres.tipoPlanta = elemento.ObtenerTipo();
        } else {
            nombres.espacios.push_back(elemento.ObtenerNombre());
            nombres.tipoEspacio = elemento.ObtenerTipo();
        }
    });
    return nombres;
}

// An element the load gave no name, since two could claim it: named with them all.
std::string TextoDisputa(const char* clase, const IndiceElementosXML::Disputa& disputa) {
    std::string texto;
    for (const std::string& nombre : disputa.nombres) {
        texto +=
            std::string(texto.empty() ? "" : ", ") + clase + " \"" + TextoVisible(nombre) + "\"";
    }
    return texto + ": elemento " + plataforma::Cp1252DesdeUtf8(disputa.elemento) +
           " (puede ser de cualquiera de ellos: no se lee para ninguno)";
}

// The old block's floor and space elements that the model writes anew: those under the present
// spelling of its names, and those the load gave a floor or space under an earlier spelling (its
// name unchanged since). And those the load withheld from a floor or space, since another name
// could claim them too, that it would now write over under its present spelling, with its text.
// Names as the file holds them.
struct Reemplazos {
    explicit Reemplazos(CodificacionXML enFichero) : codificacion(enFichero) {}

    CodificacionXML codificacion;
    std::unordered_set<std::string> escritos;
    std::unordered_map<std::string, std::string> retenidos;

    template <typename Elemento>
    void Anadir(const Elemento& elemento) {
        constexpr bool planta = std::is_same_v<Elemento, Planta>;
        const std::string_view prefijo = planta ? "OZ_Planta_" : "OZ_Espacio_";
        const std::string nombre = elemento.ObtenerNombre();
        std::string actual = NombreEnFichero(NombreElementoXML(prefijo, nombre), codificacion);
        if (elemento.elementoLeido == ElementoLeidoXML::Anterior) {
            escritos.insert(
                NombreEnFichero(std::string(prefijo) + CodificacionAnterior(nombre), codificacion));
        } else if (elemento.elementoLeido == ElementoLeidoXML::Disputado &&
                   elemento.elementoRetenido == actual) {
            retenidos.try_emplace(actual, std::string(planta ? "planta" : "espacio") + " \"" +
                                              TextoVisible(nombre) + "\"");
        }
        escritos.insert(std::move(actual));
    }
};

// The old block's elements, split once: those the model writes anew, those it no longer holds (a
// floor or space removed in the geometry window only) and those it would write over.
struct ElementosAnteriores {
    std::vector<pugi::xml_node> delModelo;
    std::vector<pugi::xml_node> retirados;
    std::vector<pugi::xml_node> retenidos;
};

ElementosAnteriores Separar(pugi::xml_node anterior, const Reemplazos& reemplazos) {
    ElementosAnteriores elementos;
    for (pugi::xml_node hijo : anterior.children()) {
        if (hijo.type() != pugi::node_element) {
            continue;
        }
        const std::string nombre = hijo.name();
        if (!nombre.starts_with("OZ_Planta_") && !nombre.starts_with("OZ_Espacio_")) {
            elementos.delModelo.push_back(hijo);  // the block is rebuilt without it
        } else if (reemplazos.retenidos.contains(nombre)) {
            elementos.retenidos.push_back(hijo);
        } else if (reemplazos.escritos.contains(nombre)) {
            elementos.delModelo.push_back(hijo);
        } else {
            elementos.retirados.push_back(hijo);
        }
    }
    return elementos;
}

// The kept elements' users of a group: each kept floor or space with the group it names.
struct UsoConservado {
    UsuarioGrupo usuario;
    std::string grupo;  // Windows-1252
};

std::vector<UsoConservado> UsosConservados(const std::vector<pugi::xml_node>& retirados) {
    constexpr std::string_view kPlanta = "OZ_Planta_";
    constexpr std::string_view kEspacio = "OZ_Espacio_";
    std::vector<UsoConservado> usos;
    for (pugi::xml_node hijo : retirados) {
        const std::string_view elemento = hijo.name();
        if (!hijo.child("grupoVentilacionDefecto")) {
            continue;
        }
        const bool planta = elemento.starts_with(kPlanta);
        // A group holding a character Windows-1252 lacks is none of the model's: read with a
        // '?', it would be taken for another.
        std::optional<std::string> grupo =
            plataforma::Cp1252ExactoDesdeUtf8(hijo.child("grupoVentilacionDefecto").text().get());
        if (!grupo) {
            continue;
        }
        usos.push_back(
            {{planta ? UsuarioGrupo::Tipo::Planta : UsuarioGrupo::Tipo::Espacio,
              DecodificarNombreXML(elemento.substr(planta ? kPlanta.size() : kEspacio.size()))},
             std::move(*grupo)});
    }
    return usos;
}

// The usage list of the groups written from the model also marks the groups that only kept
// elements name: they are still in use.
void MarcarGruposConservados(pugi::xml_node bloque, const std::vector<UsoConservado>& usos,
                             const ListaTextos& grupos) {
    pugi::xml_node usados = bloque.child("OZ_Edificio").child("listaGruposUsados");
    for (std::size_t i = 0; i < grupos.size(); ++i) {
        const bool conservado = std::any_of(
            usos.begin(), usos.end(), [&](const UsoConservado& u) { return u.grupo == grupos[i]; });
        if (pugi::xml_node linea = usados.child(("linea_" + std::to_string(i)).c_str());
            conservado && linea) {
            linea.text().set("SI");
        }
    }
}

// The elements whose group the calculation takes for one of its spaces (the space's own values,
// else its floor's, else the building's, as they are inherited) while that group is none of the
// building's list: the flows are summed per group, so "Calcular" refuses those spaces. Each once,
// in the walk's order, with the text that names it and its value, which stays as the file holds
// it. A space the calculation leaves out ("No habitable", or one that takes no values) names
// none.
std::vector<std::pair<const ObjetoBase*, std::string>> ElementosSinGrupo(const Edificio& edificio) {
    std::vector<std::pair<const ObjetoBase*, std::string>> elementos;
    std::set<const ObjetoBase*> vistos;
    const auto nombrar = [&](const ObjetoBase& elemento, const char* tipo, const char* campo,
                             const std::string& grupo) {
        // Many spaces inherit one floor's or the building's group: each is judged once.
        if (vistos.insert(&elemento).second && !GrupoDeLaLista(edificio.listaGrupos, grupo)) {
            elementos.emplace_back(&elemento, std::string(tipo) + " \"" +
                                                  TextoVisible(elemento.ObtenerNombre()) +
                                                  "\": " + campo + " = \"" + TextoVisible(grupo) +
                                                  "\" no es un grupo de la lista del edificio");
        }
    };
    for (int i = 0; i < edificio.NumeroHijos(); ++i) {
        const auto* planta = dynamic_cast<const Planta*>(edificio.ObtenerHijo(i));
        if (planta == nullptr) {
            continue;
        }
        for (int j = 0; j < planta->NumeroHijos(); ++j) {
            const auto* espacio = dynamic_cast<const Espacio*>(planta->ObtenerHijo(j));
            if (espacio == nullptr) {
                continue;
            }
            std::string tipo;
            espacio->ObtenerTexto("TipoEspacio", tipo);
            if (tipo == kNoHabitable) {
                continue;
            }
            if (espacio->ventilacionActiva) {
                nombrar(*espacio, "espacio", "grupoVentilacionDefecto",
                        espacio->grupoVentilacionDefecto);
            } else if (espacio->noHeredar) {
                continue;
            } else if (planta->ventilacionActiva) {
                nombrar(*planta, "planta", "grupoVentilacionDefecto",
                        planta->grupoVentilacionDefecto);
            } else if (edificio.ventilacionActiva) {
                nombrar(edificio, "edificio", "grupoEspaciosDefectoOZMIRA",
                        edificio.grupoEspaciosDefecto);
            }
        }
    }
    return elementos;
}

// A floor or space removed in the geometry window only is still in the building file that the
// calculation copies, and a reload finds it there: its element is kept as it was, after the
// model's.
void ConservarRetirados(const std::vector<pugi::xml_node>& retirados, pugi::xml_node bloque) {
    for (pugi::xml_node hijo : retirados) {
        bloque.append_copy(hijo);
    }
}

// The values of the elements the model writes anew (building, its floors and spaces) that hold a
// character Windows-1252 lacks: the load left them out, and the new block would lose them.
ListaTextos ValoresSinForma(const std::vector<pugi::xml_node>& delModelo) {
    ListaTextos valores;
    for (pugi::xml_node hijo : delModelo) {
        const std::string_view elemento = hijo.name();
        if (!(elemento == "OZ_Edificio" || elemento.starts_with("OZ_Planta_") ||
              elemento.starts_with("OZ_Espacio_"))) {
            continue;
        }
        for (pugi::xml_node campo = hijo.first_child(); campo; campo = campo.next_sibling()) {
            // A list's entries are its children; a value is the field's own text.
            const auto nombrar = [&](pugi::xml_node valor, const std::string& donde) {
                const char* texto = valor.text().get();
                if (!plataforma::Cp1252ExactoDesdeUtf8(texto)) {
                    valores.push_back(plataforma::Cp1252ConReferencias(
                        std::string(elemento) + ": " + donde + " = \"" + texto + "\""));
                }
            };
            nombrar(campo, campo.name());
            for (pugi::xml_node linea : campo.children()) {
                if (linea.type() == pugi::node_element) {
                    nombrar(linea, std::string(campo.name()) + "/" + linea.name());
                }
            }
        }
    }
    return valores;
}

// The new block spliced into the file's bytes, written through a temporary file. With comprobar,
// the new bytes are read back first and the block as a reader will find it handed to it: unless
// it takes it (a refusal it reports), nothing is written.
EstadoXML GuardarBloque(const fs::path& ruta, const FicheroAnfitrion& fichero,
                        pugi::xml_node tramontel,
                        const std::function<bool(pugi::xml_node bloque)>& comprobar = {}) {
    if (const std::string motivo = MotivoSinGuardar(ruta); !motivo.empty()) {
        InformarError(motivo);
        return EstadoXML::NoEscrito;
    }
    const EmpalmeBloque empalme = EmpalmeDelBloque(fichero, tramontel);
    const std::string bytes = Empalmar(fichero, empalme.desde, empalme.hasta, empalme.texto);
    if (comprobar) {
        LecturaAnfitrion lectura = DecodificarAnfitrion(bytes);
        pugi::xml_document documento;
        const bool leido = lectura.fichero && documento.load_buffer(lectura.fichero->texto.data(),
                                                                    lectura.fichero->texto.size(),
                                                                    kAnalisis, pugi::encoding_utf8);
        if (!leido ||
            !comprobar(documento.child("CTE-HE-XML").child("Tramontel").child("Aerovia"))) {
            return EstadoXML::NoEscrito;
        }
    }
    if (!ReemplazarFichero(ruta, bytes)) {
        InformarError("No se ha podido guardar el fichero " + ruta.string());
        return EstadoXML::NoEscrito;
    }
    return EstadoXML::Correcto;
}

// The file loaded for a save; it must have the host's root.
EstadoXML AbrirProyecto(const fs::path& ruta, Proyecto& proyecto) {
    if (const EstadoXML estado = Cargar(ruta, proyecto, true); estado != EstadoXML::Correcto) {
        return estado;
    }
    if (!proyecto.documento.child("CTE-HE-XML")) {
        InformarError("El fichero " + ruta.string() + " no tiene el elemento CTE-HE-XML");
        return EstadoXML::SinRaiz;
    }
    return EstadoXML::Correcto;
}

}  // namespace

EstadoXML LeerVentilacionProyecto(const fs::path& ruta, Edificio& edificio) {
    Proyecto proyecto;
    if (const EstadoXML estado = Cargar(ruta, proyecto, false); estado != EstadoXML::Correcto) {
        return estado;
    }
    const pugi::xml_node raiz = proyecto.documento.child("CTE-HE-XML");
    if (!raiz) {
        return EstadoXML::SinRaiz;
    }
    const pugi::xml_node bloque = raiz.child("Tramontel").child("Aerovia");
    if (!bloque) {
        return EstadoXML::SinBloque;
    }
    ListaTextos avisos;
    std::set<const ObjetoBase*> nombrados;
    // The block's floor and space elements are given to the model's names once, not sought per
    // floor and space.
    const NombresDelModelo nombres = Nombres(edificio);
    const CodificacionXML codificacion = proyecto.fichero.codificacion;
    const IndiceElementosXML plantas(bloque, "OZ_Planta_", nombres.plantas, codificacion);
    const IndiceElementosXML espacios(bloque, "OZ_Espacio_", nombres.espacios, codificacion);
    // Each value left out is a finding of the error list too, under its element's kind.
    const auto leer = [&](auto& elemento, const auto& donde) {
        const std::size_t antes = avisos.size();
        elemento.LeerVentilacionXML(donde, avisos);
        for (std::size_t k = antes; k < avisos.size(); ++k) {
            FicheroLog::Instancia().AnadirError(elemento.ObtenerTipo(), avisos[k]);
        }
        if (avisos.size() > antes) {
            nombrados.insert(&elemento);
        }
    };
    const FicheroLog::UnaEscritura unaEscritura;
    leer(edificio, bloque);
    for (int i = 0; i < edificio.NumeroHijos(); ++i) {
        auto* planta = dynamic_cast<Planta*>(
            PrimerHijoDeNombre(edificio, edificio.ObtenerHijo(i)->ObtenerNombre()));
        if (planta == nullptr) {
            continue;
        }
        leer(*planta, plantas);
        for (int j = 0; j < planta->NumeroHijos(); ++j) {
            auto* espacio = dynamic_cast<Espacio*>(
                PrimerHijoDeNombre(*planta, planta->ObtenerHijo(j)->ObtenerNombre()));
            if (espacio != nullptr) {
                leer(*espacio, espacios);
            }
        }
    }
    for (const auto& [indice, clase, tipo] :
         {std::tuple{&plantas, "planta", nombres.tipoPlanta},
          std::tuple{&espacios, "espacio", nombres.tipoEspacio}}) {
        for (const IndiceElementosXML::Disputa& disputa : indice->Disputas()) {
            avisos.push_back(TextoDisputa(clase, disputa));
            FicheroLog::Instancia().AnadirError(tipo, avisos.back());
        }
    }
    // Nothing of the building reads them: a name written otherwise in the building file, or the
    // element of a floor or space the file no longer holds. Without a floor nothing was read
    // that could claim one.
    ListaTextos sinReclamar;
    const auto nombrarSinReclamar = [&](const IndiceElementosXML& indice, int tipo) {
        for (const std::string& elemento : indice.SinReclamar()) {
            sinReclamar.push_back(plataforma::Cp1252ConReferencias(elemento));
            FicheroLog::Instancia().AnadirError(
                tipo, "elemento " + sinReclamar.back() +
                          ": ninguna planta ni espacio del edificio se llama as\xED; sus valores "
                          "no se usan");
        }
    };
    if (!nombres.plantas.empty()) {
        nombrarSinReclamar(plantas, nombres.tipoPlanta);
        nombrarSinReclamar(espacios, nombres.tipoEspacio);
    }
    ListaTextos sinGrupo;
    for (const auto& [elemento, texto] : ElementosSinGrupo(edificio)) {
        // An element already named for a value left out is not named twice.
        if (!nombrados.contains(elemento)) {
            sinGrupo.push_back(texto);
            FicheroLog::Instancia().AnadirError(elemento->ObtenerTipo(), texto);
        }
    }
    std::string aviso;
    if (!avisos.empty()) {
        aviso = "Valores de ventilaci\xC3\xB3n no v\xC3\xA1lidos en " + ruta.filename().string() +
                ", que no se leen:" + Lista(avisos);
    }
    if (!sinReclamar.empty()) {
        aviso += std::string(aviso.empty() ? "" : "\n\n") + "Elementos de ventilaci\xC3\xB3n de " +
                 ruta.filename().string() +
                 " de ninguna planta ni espacio del edificio (ninguno se llama as\xC3\xAD; sus "
                 "valores no se usan):" +
                 Lista(sinReclamar);
    }
    if (!sinGrupo.empty()) {
        aviso += std::string(aviso.empty() ? "" : "\n\n") +
                 "Grupos de ventilaci\xC3\xB3n que no est\xC3\xA1n en la lista del edificio "
                 "(\"Calcular\" no calcula los espacios que los toman):" +
                 Lista(sinGrupo);
    }
    if (!aviso.empty()) {
        Avisar(aviso);
    }
    return EstadoXML::Correcto;
}

EstadoXML GuardarVentilacionProyecto(const fs::path& ruta, const Edificio& edificio) {
    Proyecto proyecto;
    if (const EstadoXML estado = AbrirProyecto(ruta, proyecto); estado != EstadoXML::Correcto) {
        return estado;
    }
    pugi::xml_document nuevo;
    pugi::xml_node tramontel = nuevo.append_child("Tramontel");
    pugi::xml_node bloque = tramontel.append_child("Aerovia");

    std::unordered_set<std::string> escritos;
    ListaTextos repetidos;
    Reemplazos reemplazos{proyecto.fichero.codificacion};
    edificio.GuardarVentilacionXML(bloque);
    RecorrerPlantasYEspacios(edificio, [&](const auto& elemento) {
        elemento.GuardarVentilacionXML(bloque);
        reemplazos.Anadir(elemento);
        const std::string nombre = elemento.ObtenerNombre();
        if (!escritos.insert(bloque.last_child().name()).second &&
            std::find(repetidos.begin(), repetidos.end(), nombre) == repetidos.end()) {
            repetidos.push_back(nombre);
        }
    });
    const pugi::xml_node anterior =
        proyecto.documento.child("CTE-HE-XML").child("Tramontel").child("Aerovia");
    const ElementosAnteriores elementos = Separar(anterior, reemplazos);
    if (const ListaTextos sinForma = ValoresSinForma(elementos.delModelo); !sinForma.empty()) {
        InformarError("No se ha guardado el fichero " + ruta.string() +
                      ": estos nombres de ventilaci\xC3\xB3n llevan caracteres que no tiene "
                      "Windows-1252, la codificaci\xC3\xB3n de la entrada del c\xC3\xA1lculo; no "
                      "se leyeron y se perder\xC3\xAD"
                      "an al guardar. C\xC3\xA1mbielos en el fichero:" +
                      Lista(sinForma));
        return EstadoXML::NoEscrito;
    }
    if (!elementos.retenidos.empty()) {
        ListaTextos retenidos;
        for (pugi::xml_node hijo : elementos.retenidos) {
            retenidos.push_back(plataforma::Cp1252DesdeUtf8(hijo.name()) + ": " +
                                reemplazos.retenidos.at(hijo.name()));
        }
        InformarError("No se ha guardado el fichero " + ruta.string() +
                      ": estos elementos de ventilaci\xC3\xB3n pueden ser de m\xC3\xA1s de una "
                      "planta o espacio, as\xC3\xAD que al cargar no se leyeron, y al guardar se "
                      "escribir\xC3\xAD"
                      "an sobre ellos los valores de la planta o el espacio de su nombre. Cambie "
                      "el nombre de una de esas plantas o espacios:" +
                      Lista(retenidos));
        return EstadoXML::NoEscrito;
    }
    ConservarRetirados(elementos.retirados, bloque);
    MarcarGruposConservados(bloque, UsosConservados(elementos.retirados), edificio.listaGrupos);

    if (const EstadoXML estado = GuardarBloque(ruta, proyecto.fichero, tramontel);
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

std::vector<UsuarioGrupo> UsuariosConservadosDelGrupo(const fs::path& ruta,
                                                      const Edificio& edificio,
                                                      std::string_view grupo) {
    Proyecto proyecto;
    if (Cargar(ruta, proyecto, false) != EstadoXML::Correcto) {
        return {};
    }
    Reemplazos reemplazos{proyecto.fichero.codificacion};
    RecorrerPlantasYEspacios(edificio, [&](const auto& elemento) { reemplazos.Anadir(elemento); });
    ElementosAnteriores elementos = Separar(
        proyecto.documento.child("CTE-HE-XML").child("Tramontel").child("Aerovia"), reemplazos);
    // The file keeps those "Guardar" would write over, until a name changes.
    elementos.retirados.insert(elementos.retirados.end(), elementos.retenidos.begin(),
                               elementos.retenidos.end());
    std::vector<UsuarioGrupo> usuarios;
    for (UsoConservado& uso : UsosConservados(elementos.retirados)) {
        if (uso.grupo == grupo) {
            usuarios.push_back(std::move(uso.usuario));
        }
    }
    return usuarios;
}

EstadoXML ModificarBloqueProyecto(const fs::path& ruta,
                                  const std::function<void(pugi::xml_node bloque)>& cambiar,
                                  const std::function<bool(pugi::xml_node bloque)>& comprobar) {
    Proyecto proyecto;
    if (const EstadoXML estado = AbrirProyecto(ruta, proyecto); estado != EstadoXML::Correcto) {
        return estado;
    }
    pugi::xml_document nuevo;
    pugi::xml_node tramontel = nuevo.append_child("Tramontel");
    const pugi::xml_node anterior =
        proyecto.documento.child("CTE-HE-XML").child("Tramontel").child("Aerovia");
    pugi::xml_node bloque =
        anterior ? tramontel.append_copy(anterior) : tramontel.append_child("Aerovia");
    cambiar(bloque);
    return GuardarBloque(ruta, proyecto.fichero, tramontel, comprobar);
}

EstadoXML LeerBloqueProyecto(const fs::path& ruta,
                             const std::function<void(pugi::xml_node bloque)>& leer) {
    Proyecto proyecto;
    if (const EstadoXML estado = Cargar(ruta, proyecto, true); estado != EstadoXML::Correcto) {
        return estado;
    }
    leer(proyecto.documento.child("CTE-HE-XML").child("Tramontel").child("Aerovia"));
    return EstadoXML::Correcto;
}
