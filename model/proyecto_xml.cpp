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

// The floors' and spaces' names of the model, and the element names earlier builds gave those
// holding a "_xHHHH_" pattern, which the model's elements replace.
struct NombresDelModelo {
    std::set<std::string> plantas;
    std::set<std::string> espacios;
    std::set<std::string> anteriores;

    void Anadir(std::string_view prefijo, const std::string& nombre) {
        (prefijo == "OZ_Planta_" ? plantas : espacios).insert(nombre);
        if (const std::string anterior = CodificacionAnteriorAmbigua(nombre); !anterior.empty()) {
            anteriores.insert(std::string(prefijo) + anterior);
        }
    }
};

// Whether the element is one the model's walk writes, or a load would find for a floor or space
// of the model (by the name as written or once decoded).
bool ElementoDelModelo(std::string_view elemento, const std::set<std::string>& escritos,
                       const NombresDelModelo& nombres) {
    constexpr std::string_view kPlanta = "OZ_Planta_";
    constexpr std::string_view kEspacio = "OZ_Espacio_";
    if (escritos.contains(std::string(elemento)) ||
        nombres.anteriores.contains(std::string(elemento))) {
        return true;
    }
    if (elemento.starts_with(kPlanta)) {
        return nombres.plantas.contains(DecodificarNombreXML(elemento.substr(kPlanta.size())));
    }
    if (elemento.starts_with(kEspacio)) {
        return nombres.espacios.contains(DecodificarNombreXML(elemento.substr(kEspacio.size())));
    }
    return true;  // not a floor's or a space's: the block is rebuilt without it
}

// The element names the model's walk writes, and the names it covers.
void NombresEscritos(const Edificio& edificio, std::set<std::string>& escritos,
                     NombresDelModelo& nombres) {
    for (int i = 0; i < edificio.NumeroHijos(); ++i) {
        const auto* planta = dynamic_cast<const Planta*>(edificio.ObtenerHijo(i));
        if (planta == nullptr) {
            continue;
        }
        nombres.Anadir("OZ_Planta_", planta->ObtenerNombre());
        escritos.insert(NombreElementoXML("OZ_Planta_", planta->ObtenerNombre()));
        for (int j = 0; j < planta->NumeroHijos(); ++j) {
            const auto* espacio = dynamic_cast<const Espacio*>(planta->ObtenerHijo(j));
            if (espacio != nullptr) {
                nombres.Anadir("OZ_Espacio_", espacio->ObtenerNombre());
                escritos.insert(NombreElementoXML("OZ_Espacio_", espacio->ObtenerNombre()));
            }
        }
    }
}

// The old block's elements, split once: those the model writes anew and those it no longer
// holds (a floor or space removed in the geometry window only).
struct ElementosAnteriores {
    std::vector<pugi::xml_node> delModelo;
    std::vector<pugi::xml_node> retirados;
};

ElementosAnteriores Separar(pugi::xml_node anterior, const std::set<std::string>& escritos,
                            const NombresDelModelo& nombres) {
    ElementosAnteriores elementos;
    for (pugi::xml_node hijo : anterior.children()) {
        if (hijo.type() == pugi::node_element) {
            (ElementoDelModelo(hijo.name(), escritos, nombres) ? elementos.delModelo
                                                               : elementos.retirados)
                .push_back(hijo);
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
    if (EsDeSoloLectura(ruta)) {
        InformarError(MensajeSoloLectura(ruta));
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
    // The block's floor and space elements are filed once, not sought per floor and space.
    const IndiceElementosXML plantas(bloque, "OZ_Planta_");
    const IndiceElementosXML espacios(bloque, "OZ_Espacio_");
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

    std::set<std::string> escritos;
    ListaTextos repetidos;
    const auto anotar = [&](const std::string& elemento, const std::string& nombre) {
        if (!escritos.insert(elemento).second &&
            std::find(repetidos.begin(), repetidos.end(), nombre) == repetidos.end()) {
            repetidos.push_back(nombre);
        }
    };
    NombresDelModelo nombres;
    edificio.GuardarVentilacionXML(bloque);
    for (int i = 0; i < edificio.NumeroHijos(); ++i) {
        const auto* planta = dynamic_cast<const Planta*>(
            PrimerHijoDeNombre(edificio, edificio.ObtenerHijo(i)->ObtenerNombre()));
        if (planta == nullptr) {
            continue;
        }
        nombres.Anadir("OZ_Planta_", planta->ObtenerNombre());
        planta->GuardarVentilacionXML(bloque);
        anotar(NombreElementoXML("OZ_Planta_", planta->ObtenerNombre()), planta->ObtenerNombre());
        for (int j = 0; j < planta->NumeroHijos(); ++j) {
            const auto* espacio = dynamic_cast<const Espacio*>(
                PrimerHijoDeNombre(*planta, planta->ObtenerHijo(j)->ObtenerNombre()));
            if (espacio == nullptr) {
                continue;
            }
            nombres.Anadir("OZ_Espacio_", espacio->ObtenerNombre());
            espacio->GuardarVentilacionXML(bloque);
            anotar(NombreElementoXML("OZ_Espacio_", espacio->ObtenerNombre()),
                   espacio->ObtenerNombre());
        }
    }
    const pugi::xml_node anterior =
        proyecto.documento.child("CTE-HE-XML").child("Tramontel").child("Aerovia");
    const ElementosAnteriores elementos = Separar(anterior, escritos, nombres);
    if (const ListaTextos sinForma = ValoresSinForma(elementos.delModelo); !sinForma.empty()) {
        InformarError("No se ha guardado el fichero " + ruta.string() +
                      ": estos nombres de ventilaci\xC3\xB3n llevan caracteres que no tiene "
                      "Windows-1252, la codificaci\xC3\xB3n de la entrada del c\xC3\xA1lculo; no "
                      "se leyeron y se perder\xC3\xAD"
                      "an al guardar. C\xC3\xA1mbielos en el fichero:" +
                      Lista(sinForma));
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
    std::set<std::string> escritos;
    NombresDelModelo nombres;
    NombresEscritos(edificio, escritos, nombres);
    std::vector<UsuarioGrupo> usuarios;
    for (UsoConservado& uso : UsosConservados(
             Separar(proyecto.documento.child("CTE-HE-XML").child("Tramontel").child("Aerovia"),
                     escritos, nombres)
                 .retirados)) {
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
