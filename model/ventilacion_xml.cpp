// The ventilation values of building, floors and spaces in the project's XML block.

#include "model/ventilacion_xml.h"

#include <cmath>

#include "model/coeficientes_rejilla.h"
#include "model/edificio.h"
#include "model/espacio.h"
#include "model/indice_elementos_xml.h"
#include "model/nombres_xml.h"
#include "model/planta.h"
#include "model/reglas_ventilacion.h"
#include "model/usuarios_grupo.h"
#include "model/vocabulario_ventilacion.h"
#include "platform/codificacion.h"
#include "platform/numeros_usuario.h"
#include "platform/textos.h"

namespace {

using plataforma::Cp1252DesdeUtf8;
using plataforma::NormalizarDecimal;
using plataforma::Utf8DesdeCp1252;

// For text taken straight from the XML, which is UTF-8; AvisoValor is for values already in the
// model's code page.
std::string Aviso(const char* elemento, const std::string& texto) {
    return std::string(elemento) + " = \"" + Cp1252DesdeUtf8(texto) + "\"";
}

// An air permeability that the float holds and a building can have.
bool PermeabilidadValida(double valor) {
    // NaN fails the first comparison. The finite test is made on the float because a double such
    // as 1e39 is finite but too large for the float it will be stored in.
    return valor >= 0.0 && std::isfinite(static_cast<float>(valor));
}

// What the load keeps of a name: anything else is named and not used.
bool GrupoValido(std::string_view grupo) {
    return NombreVentilacionValido(grupo);
}
// An entry of the group list: a group spaces can be summed under.
bool GrupoDeListaValido(std::string_view grupo) {
    // An empty reason means a valid entry. DescartarGrupos asks the same function for its reasons,
    // so both agree on which entries go.
    return MotivoGrupoDeLista(grupo).empty();
}
// "Ninguno" or an empty text: nothing chosen.
bool SinEleccion(std::string_view valor) {
    return valor.empty() || valor == kNinguno;
}
bool UsoValido(std::string_view uso) {
    // "No habitable" marks a space the calculation leaves out.
    return SinEleccion(uso) || uso == kNoHabitable || UsoConocido(uso);
}
bool TecnologiaValida(std::string_view tecnologia) {
    return SinEleccion(tecnologia) || TecnologiaConocida(tecnologia);
}
bool RejillaValida(std::string_view rejilla) {
    return SinEleccion(rejilla) || RejillaUtilizable(rejilla);
}

// donde is empty for the building's own fields; for a floor or space it is the text from Donde,
// which already ends in a colon and a blank.
std::string AvisoValor(std::string_view donde, const char* campo, std::string_view valor) {
    return std::string(donde) + campo + " = \"" + TextoVisible(valor) + "\"";
}

// A value that is not valid is named and the element left without a choice.
void Comprobar(std::string& valor, bool (*valido)(std::string_view), std::string_view donde,
               const char* campo, ListaTextos& avisos) {
    // The test looks at the field's present value, so one that the XML left untouched is checked
    // too. The notice is built before the value is overwritten and thus shows the rejected text.
    if (!valido(valor)) {
        avisos.push_back(AvisoValor(donde, campo, valor));
        valor = kNinguno;
    }
}

// Entries that are not valid are named and left out, with their usage entries.
void Descartar(ListaTextos& lista, ListaTextos* usadas, const char* nombreLista,
               bool (*valido)(std::string_view), ListaTextos& avisos) {
    // i moves on only past a kept entry, since erasing brings the next one to the same index. With
    // the entries A, bad, C, index 1 is erased and then tested again, now holding C.
    for (std::size_t i = 0; i < lista.size();) {
        if (valido(lista[i])) {
            ++i;
            continue;
        }
        avisos.push_back(AvisoValor("", nombreLista, lista[i]));
        lista.erase(lista.begin() + static_cast<std::ptrdiff_t>(i));
        // The two lists are paired by index, so the same position goes from both. The usage list
        // can be shorter, and then there is nothing to take out for this entry.
        if (usadas != nullptr && i < usadas->size()) {
            usadas->erase(usadas->begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
}

// The group list's entries that are no group are named with the reason, and left out with their
// usage entries.
void DescartarGrupos(ListaTextos& grupos, ListaTextos& usados, ListaTextos& avisos) {
    // Notices of earlier steps stay as they are: only those from this index on get a reason.
    const std::size_t antes = avisos.size();
    ListaTextos motivos;
    for (const std::string& grupo : grupos) {
        // Reasons are gathered before the entries are erased, in list order, which is also the
        // order in which Descartar adds its notices. The k-th new notice therefore belongs to the
        // k-th reason; this holds only while both passes apply the same test.
        if (std::string motivo = MotivoGrupoDeLista(grupo); !motivo.empty()) {
            motivos.push_back(Cp1252DesdeUtf8(motivo));
        }
    }
    Descartar(grupos, &usados, "listaGrupos", GrupoDeListaValido, avisos);
    for (std::size_t k = antes; k < avisos.size(); ++k) {
        avisos[k] += " (" + motivos[k - antes] + ")";
    }
}

// An assignment of a group whose name is not valid goes; a technology or grille type that is
// not valid becomes "Ninguno".
void ComprobarAsignaciones(ListaTextos& asignaciones, ListaTextos& avisos) {
    for (std::size_t i = 0; i < asignaciones.size();) {
        std::string grupo;
        std::string tecnologia;
        std::string rejilla;
        Edificio::DividirAsignacion(asignaciones[i], grupo, tecnologia, rejilla);
        const bool grupoValido = GrupoValido(grupo);
        if (grupoValido && TecnologiaValida(tecnologia) && RejillaValida(rejilla)) {
            ++i;
            continue;
        }
        // The notice comes before any change, so it shows the whole entry as read. An entry with
        // several bad parts gets a single notice.
        avisos.push_back(AvisoValor("", "listaAsignacionesGrupos", asignaciones[i]));
        // The group is what an assignment is for, so without a valid one the whole entry goes. i
        // stays, as the next entry now has this index.
        if (!grupoValido) {
            asignaciones.erase(asignaciones.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        // Only the bad parts are replaced: G>>>bad<<<R, with G and R valid, becomes
        // G>>>Ninguno<<<R. "Ninguno" passes both tests, so the replaced parts raise no notice on a
        // later load.
        asignaciones[i] = grupo + ">>>" +
                          std::string(TecnologiaValida(tecnologia) ? tecnologia : kNinguno) +
                          "<<<" + std::string(RejillaValida(rejilla) ? rejilla : kNinguno);
        ++i;
    }
}

std::string Donde(const char* elemento, std::string_view nombre) {
    return std::string(elemento) + " \"" + TextoVisible(nombre) + "\": ";
}

// A name holding a character that Windows-1252, the engine input's code page, lacks: named with
// that character as its reference and left out. Taken with a '?', two names would become one.
std::string AvisoSinForma(std::string_view donde, const char* campo, std::string_view utf8) {
    // The literal is split after \xE1 because a hex escape takes in all the hex digits that
    // follow, and the "c" of the next piece is one.
    return std::string(donde) + campo + " = \"" +
           TextoVisible(plataforma::Cp1252ConReferencias(utf8)) +
           "\" (lleva un car\xE1"
           "cter que no tiene Windows-1252)";
}

// A present child sets the name; one holding a character that Windows-1252 lacks is named and
// leaves the element without a choice.
void LeerNombreXML(pugi::xml_node padre, const char* campo, std::string& valor,
                   std::string_view donde, ListaTextos& avisos) {
    const pugi::xml_node elemento = padre.child(campo);
    // A missing child keeps what the model held before the load, whereas a child with no text sets
    // an empty name.
    if (!elemento) {
        return;
    }
    if (auto texto = plataforma::Cp1252ExactoDesdeUtf8(elemento.text().get())) {
        valor = std::move(*texto);
        return;
    }
    avisos.push_back(AvisoSinForma(donde, campo, elemento.text().get()));
    valor = kNinguno;
}

// The entries of those indices (ascending) left out.
void QuitarIndices(ListaTextos& lista, const std::vector<std::size_t>& indices) {
    // From the highest index down, so that an erase does not shift the positions still to be
    // erased. Indices past the end are passed over, since the usage list can be shorter than the
    // list it belongs to.
    for (auto i = indices.rbegin(); i != indices.rend(); ++i) {
        if (*i < lista.size()) {
            lista.erase(lista.begin() + static_cast<std::ptrdiff_t>(*i));
        }
    }
}

}  // namespace

// append_child adds an element even where one of that name exists, while the readers take the
// first, so padre must not still hold an earlier copy. pugixml copies the text, so the converted
// temporary need not outlive the statement.
void AnadirTextoXML(pugi::xml_node padre, const char* nombre, std::string_view texto) {
    padre.append_child(nombre).text().set(Utf8DesdeCp1252(texto).c_str());
}

void AnadirLogicoXML(pugi::xml_node padre, const char* nombre, bool valor) {
    padre.append_child(nombre).text().set(valor ? "true" : "false");
}

void LeerLogicoXML(pugi::xml_node padre, const char* nombre, bool& valor) {
    if (const pugi::xml_node elemento = padre.child(nombre)) {
        // A host that writes its switches as "True" means them on: read as clear, the next save
        // would turn them into "false".
        std::string_view texto = elemento.text().get();
        // Both ends are trimmed on the view itself. An all-blank text becomes an empty view, which
        // is not "true" and so clears the flag.
        const std::size_t desde = texto.find_first_not_of(" \t\r\n");
        texto = desde == std::string_view::npos
                    ? std::string_view()
                    : texto.substr(desde, texto.find_last_not_of(" \t\r\n") - desde + 1);
        // A present element decides the flag either way: any text but "true", such as "1", clears
        // it without a notice.
        valor = plataforma::IgualesSinMayusculas(texto, "true");
    }
}

void GuardarListaXML(pugi::xml_node padre, const char* nombreLista, const ListaTextos& lista) {
    pugi::xml_node elemento = padre.append_child(nombreLista);
    elemento.append_child("numeroLineas").text().set(std::to_string(lista.size()).c_str());
    // The indices start at 0 and have no gaps, which the reader depends on. An empty list still
    // writes its element with a count of 0, and that empties the list on reading, while a missing
    // element would leave the old entries.
    for (std::size_t i = 0; i < lista.size(); ++i) {
        AnadirTextoXML(elemento, ("linea_" + std::to_string(i)).c_str(), lista[i]);
    }
}

std::vector<std::size_t> LeerListaXML(pugi::xml_node padre, const char* nombreLista,
                                      ListaTextos& lista, ListaTextos& avisos) {
    const pugi::xml_node elemento = padre.child(nombreLista);
    // Asking a null node for a child gives a null node, so the test below also covers a missing
    // list element.
    const pugi::xml_node cuenta = elemento.child("numeroLineas");
    if (!cuenta) {
        return {};
    }
    // The entries there are, by their index names; the count never sizes anything.
    std::vector<std::string_view> leida;
    // The next name comes from the number of entries read so far, so the loop ends at the first
    // gap: linea_0, linea_1 and linea_3 give two entries. The views point into the document's own
    // text and hold only while it is loaded and unchanged.
    for (pugi::xml_node linea = elemento.child("linea_0"); linea;
         linea = elemento.child(("linea_" + std::to_string(leida.size())).c_str())) {
        leida.emplace_back(linea.text().get());
    }
    int n = 0;
    // With three entries, a count of 2 keeps the first two without a notice, while 5 or -1 is
    // noted and keeps all three. The sign is tested before the cast to an unsigned type.
    if (!plataforma::LeerEnteroUsuario(cuenta.text().get(), n) || n < 0 ||
        static_cast<std::size_t>(n) > leida.size()) {
        // A count that is no count of these entries: keep the ones there are.
        avisos.push_back(Aviso(nombreLista, cuenta.text().get()));
        if (leida.empty()) {
            return {};
        }
    } else {
        leida.resize(static_cast<std::size_t>(n));
    }
    // The converted entries are built aside and moved in at the end, so the list is replaced as a
    // whole. The indices in fuera count the entries as read, before any is left out, which is the
    // numbering QuitarIndices needs for the paired list.
    ListaTextos tomada;
    std::vector<std::size_t> fuera;
    for (std::size_t i = 0; i < leida.size(); ++i) {
        if (auto texto = plataforma::Cp1252ExactoDesdeUtf8(leida[i])) {
            tomada.push_back(std::move(*texto));
        } else {
            avisos.push_back(AvisoSinForma("", nombreLista, leida[i]));
            fuera.push_back(i);
        }
    }
    lista = std::move(tomada);
    return fuera;
}

std::string NombreElementoXML(std::string_view prefijo, std::string_view nombre) {
    return std::string(prefijo) + CodificarNombreXML(nombre);
}

void Edificio::GuardarVentilacionXML(pugi::xml_node padre) const {
    pugi::xml_node elemento = padre.append_child("OZ_Edificio");
    AnadirLogicoXML(elemento, "OZMIRA", ventilacionActiva);
    AnadirTextoXML(elemento, "tipoEspaciosDefectoOZMIRA", tipoEspaciosDefecto);
    AnadirTextoXML(elemento, "grupoEspaciosDefectoOZMIRA", grupoEspaciosDefecto);
    AnadirTextoXML(elemento, "permOpacosOZMIRA", plataforma::FormatoNumero(permOpacos, "0.00"));
    GuardarListaXML(elemento, "listaGrupos", listaGrupos);
    // Whether a group is in use is the model's to say, not what an older file said.
    GuardarListaXML(elemento, "listaGruposUsados", GruposUsados(*this));
    GuardarListaXML(elemento, "listaTecnologias", listaTecnologias);
    GuardarListaXML(elemento, "listaRejillas", listaRejillas);
    // Unlike the groups' usage, this list is written as the model holds it, so it must have been
    // kept in step with listaRejillas by index.
    GuardarListaXML(elemento, "listaRejillasUsadas", listaRejillasUsadas);
    GuardarListaXML(elemento, "listaAsignacionesGrupos", listaAsignacionesGrupos);
}

// Works in two passes: first the fields and lists are taken from the XML, then they are checked
// against the vocabulary and the rules for names. The checks change values in place and add to
// avisos, so notices about characters and counts come before those about the values themselves.
void Edificio::LeerVentilacionXML(pugi::xml_node padre, ListaTextos& avisos) {
    const pugi::xml_node elemento = padre.child("OZ_Edificio");
    if (!elemento) {
        // A project without this element has ventilation off. The other values stay as they were
        // and are not checked.
        ventilacionActiva = false;
        return;
    }
    LeerLogicoXML(elemento, "OZMIRA", ventilacionActiva);
    LeerNombreXML(elemento, "tipoEspaciosDefectoOZMIRA", tipoEspaciosDefecto, "", avisos);
    LeerNombreXML(elemento, "grupoEspaciosDefectoOZMIRA", grupoEspaciosDefecto, "", avisos);
    if (const pugi::xml_node perm = elemento.child("permOpacosOZMIRA")) {
        double valor = 0.0;
        // A text that is no number, or a number out of range, leaves permOpacos at its previous
        // value and is noted.
        if (plataforma::LeerRealUsuario(NormalizarDecimal(perm.text().get()), valor) &&
            PermeabilidadValida(valor)) {
            permOpacos = static_cast<float>(valor);
        } else {
            avisos.push_back(Aviso("permOpacosOZMIRA", perm.text().get()));
        }
    }
    // An entry left out takes its usage entry with it.
    const auto gruposFuera = LeerListaXML(elemento, "listaGrupos", listaGrupos, avisos);
    LeerListaXML(elemento, "listaGruposUsados", listaGruposUsados, avisos);
    QuitarIndices(listaGruposUsados, gruposFuera);
    LeerListaXML(elemento, "listaTecnologias", listaTecnologias, avisos);
    const auto rejillasFuera = LeerListaXML(elemento, "listaRejillas", listaRejillas, avisos);
    LeerListaXML(elemento, "listaRejillasUsadas", listaRejillasUsadas, avisos);
    QuitarIndices(listaRejillasUsadas, rejillasFuera);
    LeerListaXML(elemento, "listaAsignacionesGrupos", listaAsignacionesGrupos, avisos);
    Comprobar(tipoEspaciosDefecto, UsoValido, "", "tipoEspaciosDefectoOZMIRA", avisos);
    Comprobar(grupoEspaciosDefecto, GrupoValido, "", "grupoEspaciosDefectoOZMIRA", avisos);
    DescartarGrupos(listaGrupos, listaGruposUsados, avisos);
    // The lists are tested without the SinEleccion case that the single fields allow: "nothing
    // chosen" is an answer for a field, not an entry to offer.
    Descartar(listaTecnologias, nullptr, "listaTecnologias", TecnologiaConocida, avisos);
    Descartar(listaRejillas, &listaRejillasUsadas, "listaRejillas", RejillaUtilizable, avisos);
    ComprobarAsignaciones(listaAsignacionesGrupos, avisos);
}

namespace {

// The element given, not one withheld.
pugi::xml_node Leido(const IndiceElementosXML::Elemento& elemento) {
    // A disputed element is treated as if there were none, so its floor or space is read with
    // ventilation off instead of taking values that may belong to another.
    return elemento.origen == ElementoLeidoXML::Disputado ? pugi::xml_node() : elemento.nodo;
}
// Keeps the name of the element that Leido holds back, so that the model still knows which one it
// was; empty when nothing was withheld.
std::string Retenido(const IndiceElementosXML::Elemento& elemento) {
    return elemento.origen == ElementoLeidoXML::Disputado ? elemento.nodo.name() : "";
}

}  // namespace

// A floor's name can hold characters that XML does not allow in an element name, hence the encoded
// form. The name itself is not stored as a value, so the element's name is the only link back to
// the floor.
void Planta::GuardarVentilacionXML(pugi::xml_node padre) const {
    pugi::xml_node elemento = padre.append_child(NombreElementoXML("OZ_Planta_", Nombre).c_str());
    AnadirLogicoXML(elemento, "OZMIRA", ventilacionActiva);
    AnadirTextoXML(elemento, "grupoVentilacionDefecto", grupoVentilacionDefecto);
    AnadirTextoXML(elemento, "usoEspaciosDefecto", usoEspaciosDefecto);
}

namespace {

// A null node, whether missing or withheld, only clears the flag: the floor's group and use keep
// what they held and are not checked.
void LeerElementoVentilacion(Planta& planta, pugi::xml_node elemento, ListaTextos& avisos) {
    if (!elemento) {
        planta.ventilacionActiva = false;
        return;
    }
    const std::string donde = Donde("planta", planta.ObtenerNombre());
    LeerLogicoXML(elemento, "OZMIRA", planta.ventilacionActiva);
    LeerNombreXML(elemento, "grupoVentilacionDefecto", planta.grupoVentilacionDefecto, donde,
                  avisos);
    LeerNombreXML(elemento, "usoEspaciosDefecto", planta.usoEspaciosDefecto, donde, avisos);
    Comprobar(planta.grupoVentilacionDefecto, GrupoValido, donde, "grupoVentilacionDefecto",
              avisos);
    // A use that failed the conversion is already "Ninguno" here, which UsoValido accepts, so it
    // is not noted twice.
    Comprobar(planta.usoEspaciosDefecto, UsoValido, donde, "usoEspaciosDefecto", avisos);
}

}  // namespace

// Builds an index for this one name, so that a floor read alone goes through the same lookup as
// one read with a shared index.
void Planta::LeerVentilacionXML(pugi::xml_node padre, ListaTextos& avisos) {
    LeerVentilacionXML(IndiceElementosXML(padre, "OZ_Planta_", {Nombre}), avisos);
}

void Planta::LeerVentilacionXML(const IndiceElementosXML& elementos, ListaTextos& avisos) {
    const IndiceElementosXML::Elemento elemento = elementos.Buscar(Nombre);
    // Both fields are set on each load, also when no element is found, so nothing from an earlier
    // load lingers in them.
    elementoLeido = elemento.origen;
    elementoRetenido = Retenido(elemento);
    LeerElementoVentilacion(*this, Leido(elemento), avisos);
}

void Espacio::GuardarVentilacionXML(pugi::xml_node padre) const {
    pugi::xml_node elemento = padre.append_child(NombreElementoXML("OZ_Espacio_", Nombre).c_str());
    AnadirLogicoXML(elemento, "OZMIRA", ventilacionActiva);
    AnadirLogicoXML(elemento, "NoHeredar", noHeredar);
    AnadirTextoXML(elemento, "grupoVentilacionDefecto", grupoVentilacionDefecto);
    AnadirTextoXML(elemento, "usoEspaciosDefecto", usoEspaciosDefecto);
    AnadirTextoXML(elemento, "nivelVentilacionAsignado", nivelVentilacionAsignado);
    AnadirTextoXML(elemento, "rejillaVentilacionAsignado", rejillaVentilacionAsignado);
}

namespace {

// Follows the floor's reader: read first, then check. A null node clears only ventilacionActiva;
// noHeredar and the four names keep what they held.
void LeerElementoVentilacion(Espacio& espacio, pugi::xml_node elemento, ListaTextos& avisos) {
    if (!elemento) {
        espacio.ventilacionActiva = false;
        return;
    }
    const std::string donde = Donde("espacio", espacio.ObtenerNombre());
    LeerLogicoXML(elemento, "OZMIRA", espacio.ventilacionActiva);
    LeerLogicoXML(elemento, "NoHeredar", espacio.noHeredar);
    LeerNombreXML(elemento, "grupoVentilacionDefecto", espacio.grupoVentilacionDefecto, donde,
                  avisos);
    LeerNombreXML(elemento, "usoEspaciosDefecto", espacio.usoEspaciosDefecto, donde, avisos);
    LeerNombreXML(elemento, "nivelVentilacionAsignado", espacio.nivelVentilacionAsignado, donde,
                  avisos);
    LeerNombreXML(elemento, "rejillaVentilacionAsignado", espacio.rejillaVentilacionAsignado, donde,
                  avisos);
    Comprobar(espacio.grupoVentilacionDefecto, GrupoValido, donde, "grupoVentilacionDefecto",
              avisos);
    Comprobar(espacio.usoEspaciosDefecto, UsoValido, donde, "usoEspaciosDefecto", avisos);
    // This field holds the name of a technology, as in the building's assignments, and so shares
    // their test.
    Comprobar(espacio.nivelVentilacionAsignado, TecnologiaValida, donde, "nivelVentilacionAsignado",
              avisos);
    Comprobar(espacio.rejillaVentilacionAsignado, RejillaValida, donde,
              "rejillaVentilacionAsignado", avisos);
}

}  // namespace

// Indexes only this space's name and hands over to the other overload, which does the work for
// both ways of loading.
void Espacio::LeerVentilacionXML(pugi::xml_node padre, ListaTextos& avisos) {
    LeerVentilacionXML(IndiceElementosXML(padre, "OZ_Espacio_", {Nombre}), avisos);
}

void Espacio::LeerVentilacionXML(const IndiceElementosXML& elementos, ListaTextos& avisos) {
    const IndiceElementosXML::Elemento elemento = elementos.Buscar(Nombre);
    elementoLeido = elemento.origen;
    // The element's own name is kept, in its encoded form with the prefix, not the space's name.
    elementoRetenido = Retenido(elemento);
    LeerElementoVentilacion(*this, Leido(elemento), avisos);
}
