/*
 * Turns a message number into a modal box: the number selects a row of a constant table, the
 * caller's text fills the gap in it, and the message service in force at that moment shows the
 * result with the row's caption and icon. A second table turns kind codes into display names,
 * which also head the messages about a single element. The singleton holds no data of its own, so
 * the methods depend only on their arguments, the two tables and that service.
 */
#include "common/mensajes_numerados.h"

#include <algorithm>
#include <iterator>
#include <memory>

#include "common/mensajes_aerovia.h"
#include "common/singletons.h"
#include "platform/codificacion.h"
#include "platform/mensajes.h"

namespace {

using plataforma::Icono;

// One row of the catalogue. `numero` is the key of the search and not the row's position, since
// the numbering has gaps: 19 is followed by 23, and 30 by 50. The search stops at the first match,
// so a number used twice would hide the later row.
struct Mensaje {
    int numero;
    const char* texto;
    const char* titulo;
    Icono icono;
};

// clang-format off
constexpr Mensaje kCatalogo[] = {
    {0, "No se puede abrir el fichero: %s.\n", "Información", Icono::Informacion},
    {1, "El fichero %s está corrupto.\n", "Error", Icono::Error},
    {2, "La librería está corrupta.\nDebe ponerse en contacto con su administrador.\n", "Error", Icono::Error},
    {3, "No se puede llevar a cabo el postproceso.\n", "Información", Icono::Informacion},
    {4, "No se pueden llevar a cabo los cálculos.\n", "Información", Icono::Informacion},
    {5, "No se puede calcular sin \n elegir antes una localidad\n", "Información", Icono::Informacion},
    {6, "Antes de mostrar los resultados hay q calcular.\n", "Error de omisión", Icono::Informacion},
    {7, "Los resultados no se pueden visualizar.\n", "Información", Icono::Informacion},
    {8, "El Polígono \"%s\" que está utilizando aun no ha sido definido.\n", "Información", Icono::Informacion},
    {9, "El Polígono \"%s\" no está bien definido.\n Debe modificarlo.\n", "Información", Icono::Informacion},
    {10, "El Edificio %s no está bien definido.\n ", "Información", Icono::Informacion},
    {11, "El Edificio %s no está bien definido.\n", "Información", Icono::Informacion},
    {12, "La altura o la anchura de la ventana es cero.\n", "Información", Icono::Informacion},
    {13, "El material %s no puede ser eliminado.\n Esta siendo utilizado por un cerramiento.\n", "Información", Icono::Informacion},
    {14, "El origen %s no es válido.\n Cámbielo.\n", "Información", Icono::Informacion},
    {15, "La ventana %s no tiene acristalamiento.\n", "Información", Icono::Informacion},
    {16, "La ventana %s no tiene marco.\n", "Información", Icono::Informacion},
    {17, "El valor que introdujo no es válido para este campo.\n", "Error", Icono::Informacion},
    {18, "El polígono es incorrecto.\nAlgún lado del polígono se cruza con otro.\n", "Información", Icono::Aviso},
    {19, "El polígono es incorrecto.\nSolapa a otro polígono ya existente.", "Información", Icono::Aviso},
    {23, "El nombre %s está siendo utilizado.\n", "Información", Icono::Aviso},
    {24, "No hay Pdec's que poder mostrar.\n", "Información", Icono::Aviso},
    {26, "No hay Air Radiator que poder mostrar.\n", "Información", Icono::Aviso},
    {28, "No hay Water Radiator que poder mostrar.\n", "Información", Icono::Aviso},
    {29, "No hay Techo. No hay CoolPanel definido. \n", "Información", Icono::Aviso},
    {30, "La librería está corrupta. Póngase en contacto con su administrador.\n", "Error", Icono::Error},
    {50, "El nombre %s está duplicado.\n", "Error", Icono::Error},
    {51, "El vértice introducido es igual a otro ya existente.\n", "Error", Icono::Informacion},
    {52, "Ha definido un elemento con 30 vértices. \nSi añade un nuevo vértice a este elemento el fichero generado no será compatible con VANTORA\n", "Información", Icono::Informacion},
    {53, "Ha definido un elemento con más de 30 vértices.\n El fichero generado no es compatible con VANTORA\n", "Información", Icono::Informacion},
    {54, "Ha ocurrido un error inesperado.\n", "Error", Icono::Error},
    {55, "El espacio no puede ser NO HABITABLE. Para ello debe eliminar previamente los cerramientos interiores.\n", "Error", Icono::Error},
    {56, "No se pudo abrir el programa: %s.\n", "Información", Icono::Informacion},
    {57, "El fichero meteorológico de %s esta corrupto.\n", "Error", Icono::Error},
    {58, "Ha efectuado un cambio en el edificio. Debe volver a calcular.\n", "Información", Icono::Informacion},
    {59, "El elemento %s no puede ser eliminado.\n Puede que este siendo utilizado por otro elemento.\n", "Información", Icono::Informacion},
    {60, "No se puede cambiar el nombre. \nEstá siendo utilizado en el edificio.  \n", "Información", Icono::Informacion},
    {61, "Elija una zona para poder enseñar los puentes térmicos.\n", "Información", Icono::Informacion},
    {62, "El fichero de configuración no existe, el programa no se puede ejecutar.\n", "Error", Icono::Error},
    {63, "El fichero de la librería estándar de puentes térmicos no se puede abrir.\n", "Error", Icono::Error},
    {64, "La librería %s es estándar.\n", "Información", Icono::Informacion},
    {65, "Rellene los datos siguientes:\n %s.\n", "Información", Icono::Informacion},
};

// Indexed by kind code, so the order is fixed and a code without a name keeps its place with an
// empty text, as 7, 8 and 15 do. Some names end in a blank and others do not; they are handed out
// exactly as they stand here.
constexpr const char* kNombresTipo[] = {
    "Edificio ", "Planta", "Espacio ", "Cerramiento Exterior ", "Ventana ",
    "Cerramiento Interior ", "Cerramiento en Contacto con el Terreno ", "", "", "Polígono ",
    "Acristalamiento ", "Marco ", "Cerramiento ", "Material ", "Condiciones Operacionales ", "",
    "Hueco",
};
// clang-format on

std::unique_ptr<Error>& Unica() {
    // Built on the first call, so it is ready even if another file's start-up code asks for it.
    static std::unique_ptr<Error> unica;
    return unica;
}

}  // namespace

Error& Error::Instancia() {
    // The lambda creates the object with new because the constructor is private: code inside this
    // member may call it, std::make_unique may not.
    return singletons::Unico(Unica(), LiberarInstancia, [] { return new Error(); });
}

void Error::LiberarInstancia() {
    // Destroys the object, so a reference obtained earlier from Instancia must not be used
    // afterwards.
    Unica().reset();
}

void Error::Mostrar(int numero, std::string_view texto) {
    TextoMensaje(numero, texto);
}

void Error::TextoMensaje(int numero, std::string_view texto) {
    const auto* m = std::find_if(std::begin(kCatalogo), std::end(kCatalogo),
                                 [numero](const Mensaje& c) { return c.numero == numero; });
    // The end of the table is not a row, so this case has to return before `m` is read.
    if (m == std::end(kCatalogo)) {
        MensajesAerovia().Mostrar("", "", plataforma::Botones::Aceptar, Icono::Ninguno);
        return;
    }
    std::string mensaje = m->texto;
    // Only the first "%s" is filled, and the inserted text is not searched again, so a percent
    // sign inside a name appears as typed. Number 23 with "Sur" gives "El nombre Sur está siendo
    // utilizado." and its line break. The replacement works on a copy, which leaves the catalogue
    // unchanged.
    if (const auto hueco = mensaje.find("%s"); hueco != std::string::npos) {
        mensaje.replace(hueco, 2, texto);
    }
    MensajesAerovia().Mostrar(mensaje, m->titulo, plataforma::Botones::Aceptar, m->icono);
}

std::string Error::NombreTipo(int tipo) const {
    return NombreTipoObjeto(tipo);
}

std::string Error::NombreTipoObjeto(int tipo) {
    // The table has 17 names, so codes 0 to 16 pass. Code -1, which an object has until its class
    // sets another, gives an empty text. The size is converted to int to compare it as a signed
    // number.
    if (tipo < 0 || tipo >= static_cast<int>(std::size(kNombresTipo))) {
        return {};
    }
    return kNombresTipo[tipo];
}

void Error::FormatearEnElemento(int tipo, std::string_view nombre, std::string_view texto) {
    // Only the name is converted, because the other pieces are UTF-8 already; joined as it is, an
    // accented letter in it would make the message invalid UTF-8. A blank at the end of the kind's
    // name adds to the separator: kind 2 gives "En el Espacio  - " with two blanks before the
    // dash, kind 1 gives "En el Planta - " with one.
    const std::string mensaje = "En el " + NombreTipo(tipo) + " - " +
                                plataforma::Utf8DesdeCp1252(nombre) + " : " + std::string(texto) +
                                "\n ";
    MensajesAerovia().Mostrar(mensaje, "Información", plataforma::Botones::Aceptar,
                              Icono::Informacion);
}
