// Runs the user's path of the desktop program on a building file and a project XML file and
// writes what each step leaves into a folder, for comparing two builds byte for byte: the model
// (floors, spaces, enclosures with their kind, properties' texts and points), the element tree
// and the scene's drawings after the load, the walls (one click per floor), the slabs and "Crear
// Cubierta" (one click per floor); the exported BDL; the ventilation input prepared; the XML file
// saved; the ventilation values of the next load; the error list and every message shown.
//
//   volcar_recorrido BUILDING.INP PROJECT.xml OUTPUT_FOLDER

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "bench/programa_importacion.h"
#include "common/coordenadas.h"
#include "common/leer_bdl.h"
#include "geometry/principal/arbol_ventana.h"
#include "geometry/principal/estado_ventana_principal.h"
#include "geometry/principal/exportar_bdl.h"
#include "geometry/principal/generar_cerramientos.h"
#include "geometry/principal/generar_forjados.h"
#include "geometry/principal/importar_bdl.h"
#include "geometry/principal/marcar_cubierta.h"
#include "geometry/principal/registro_escena.h"
#include "model/edificio.h"
#include "model/espacio.h"
#include "model/planta.h"
#include "model/proyecto_xml.h"
#include "platform/ficheros.h"
#include "ventilation/preparacion.h"

namespace {

namespace fs = std::filesystem;

// Seventeen significant digits tell any two different doubles apart, so a change in the last bit
// of a coordinate shows in the dump: 0.1 is written as 0.10000000000000001. The longest such text
// has 24 characters, well within the buffer.
std::string Numero(double valor) {
    char texto[64];
    std::snprintf(texto, sizeof texto, "%.17g", valor);
    return texto;
}

// Writes one line per object, the parent before its children, and calls itself one level deeper
// for each child. Children keep their list order, so a step that only reorders them still changes
// the dump.
void Objeto(const ObjetoBase& objeto, int nivel, std::ostream& salida) {
    salida << std::string(static_cast<std::size_t>(nivel) * 2, ' ') << objeto.ObtenerTipo() << " \""
           << objeto.ObtenerNombre() << "\"";
    for (const char* propiedad : {"Vecino", "Origen", "TipoParamento", "Construcción", "Grupo",
                                  "Poligono", "TipoEspacio", "Inclinación"}) {
        // A new empty text for each property: what the previous one returned cannot be printed
        // under this name. An empty value is left out of the line altogether.
        std::string valor;
        objeto.ObtenerTexto(propiedad, valor);
        if (!valor.empty()) {
            salida << " " << propiedad << "=" << valor;
        }
    }
    if (const Coordenadas* puntos = objeto.ObtenerCoordenadas()) {
        for (int k = 0; k < puntos->NumeroPuntos(); ++k) {
            const Vec3d p = puntos->Punto(k);
            salida << " (" << Numero(p.x) << "," << Numero(p.y) << "," << Numero(p.z) << ")";
        }
    }
    salida << "\n";
    for (int i = 0; i < objeto.NumeroHijos(); ++i) {
        Objeto(*objeto.ObtenerHijo(i), nivel + 1, salida);
    }
}

// Walks two levels, floors and then spaces, and passes over children of other types. The values
// come from the model in memory, not from the XML file.
void Ventilacion(const Edificio& edificio, std::ostream& salida) {
    salida << "edificio " << edificio.ventilacionActiva << "\n";
    for (int i = 0; i < edificio.NumeroHijos(); ++i) {
        const auto* planta = dynamic_cast<const Planta*>(edificio.ObtenerHijo(i));
        if (planta == nullptr) {
            continue;
        }
        salida << "planta \"" << planta->ObtenerNombre() << "\" " << planta->ventilacionActiva
               << " " << planta->grupoVentilacionDefecto << " " << planta->usoEspaciosDefecto
               << "\n";
        for (int j = 0; j < planta->NumeroHijos(); ++j) {
            const auto* e = dynamic_cast<const Espacio*>(planta->ObtenerHijo(j));
            if (e != nullptr) {
                // The two flags ventilacionActiva and noHeredar are written with no space between
                // them, so 1 and 0 read as 10.
                salida << "  espacio \"" << e->ObtenerNombre() << "\" " << e->ventilacionActiva
                       << e->noHeredar << " " << e->grupoVentilacionDefecto << " "
                       << e->usoEspaciosDefecto << " " << e->nivelVentilacionAsignado << " "
                       << e->rejillaVentilacionAsignado << "\n";
            }
        }
    }
}

// Nodes are listed in the order of Nodos(), and the depth of each is found by climbing its padre
// links: a node with two ancestors gets level 2 and four spaces.
void Arbol(const EstadoVentanaPrincipal& estado, std::ostream& salida) {
    for (const NodoArbol* nodo : estado.arbol.Nodos()) {
        int nivel = 0;
        for (const NodoArbol* p = nodo->padre; p != nullptr; p = p->padre) {
            ++nivel;
        }
        // Of elemento only its presence is written, as 1 or 0, because an address would differ
        // from run to run. The selected node ends in an asterisk.
        salida << std::string(static_cast<std::size_t>(nivel) * 2, ' ') << nodo->imagen << " "
               << nodo->expandido << " " << (nodo->elemento != nullptr) << " \"" << nodo->texto
               << "\"" << (nodo == estado.arbol.seleccionado ? " *" : "") << "\n";
    }
}

// Binary mode keeps line ends as they are in the text. The stream is a temporary, so the file is
// closed before the function returns, and an earlier file of that name is replaced.
void Escribir(const fs::path& ruta, const std::string& texto) {
    std::ofstream(ruta, std::ios::binary) << texto;
}

// Borrows the program and the window state without owning them: both must be set before Paso is
// called and must outlive its last call.
struct Volcado {
    fs::path carpeta;
    banco::Programa* programa = nullptr;
    EstadoVentanaPrincipal* estado = nullptr;

    // Writes the files of one step, told apart by their extension and sharing the name given. It
    // only reads the state, so it has to be called right after the step it records.
    void Paso(const std::string& nombre) const {
        std::ostringstream modelo;
        Objeto(ObtenerEdificio("Edificio"), 0, modelo);
        Escribir(carpeta / (nombre + ".modelo"), modelo.str());
        std::ostringstream arbol;
        Arbol(*estado, arbol);
        Escribir(carpeta / (nombre + ".arbol"), arbol.str());
        std::ostringstream escena;
        for (const int id : programa->escena.Dibujos()) {
            escena << id << "\n";
        }
        Escribir(carpeta / (nombre + ".escena"), escena.str());
        std::ostringstream mensajes;
        for (const auto& llamada : programa->mensajes.Llamadas()) {
            mensajes << llamada.titulo << ": " << llamada.texto << "\n";
        }
        Escribir(carpeta / (nombre + ".mensajes"), mensajes.str());
        // The error list is looked for in the folder that Temporal sets in main. With no list on
        // disk the step gets no .errores file.
        const fs::path lista = carpeta / "tmp" / "Tessvo.log";
        if (fs::exists(lista)) {
            Escribir(carpeta / (nombre + ".errores"), plataforma::LeerFichero(lista).value_or(""));
        }
    }
};

// The order matters: the import fills the building, the ventilation values are then read into that
// building, and the tree is filled last, from the finished state.
void Carga(Volcado& volcado, const std::string& texto, const fs::path& xml) {
    const auto lector = LeerBDL::CrearDeTexto(texto, OpcionesLectorAerovia());
    ImportarBDL(*volcado.estado, *lector);
    LeerVentilacionProyecto(xml, ObtenerEdificio("Edificio"));
    RellenarArbol(*volcado.estado);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "uso: %s EDIFICIO.INP PROYECTO.xml CARPETA\n", argv[0]);
        return 2;
    }
    const std::string texto = plataforma::LeerFichero(argv[1]).value_or("");
    // The import may change the current folder.
    const fs::path carpeta = fs::absolute(argv[3]);
    // Creates the output folder as well as tmp, so it must come before the copy of the project
    // file.
    fs::create_directories(carpeta / "tmp");
    const fs::path xml = carpeta / "proyecto.xml";
    // The run works on a copy because the saving step writes to this path; the project file given
    // by the user stays as it was.
    fs::copy_file(fs::absolute(argv[2]), xml, fs::copy_options::overwrite_existing);
    const auto Temporal = [&carpeta] {
        // The inner function takes its own copy of the path, so it stays valid for as long as the
        // log keeps it.
        FicheroLog::PonerRutaTemporal(
            [carpeta](std::string_view nombre) { return carpeta / "tmp" / nombre; });
    };
    // The project loaded in a fresh program, its ventilation values and step written as paso.
    const auto Cargar = [&](Volcado& volcado, const char* paso) {
        // Set before the load, so that errors found while importing already go to the folder where
        // Paso looks for them.
        Temporal();
        Carga(volcado, texto, xml);
        std::ofstream ventilacion(carpeta / (std::string(paso) + ".ventilacion"));
        Ventilacion(ObtenerEdificio("Edificio"), ventilacion);
        volcado.Paso(paso);
    };
    {
        auto programa = std::make_unique<banco::Programa>();
        EstadoVentanaPrincipal estado;
        Volcado volcado{carpeta, programa.get(), &estado};
        Cargar(volcado, "1-carga");
        // The floors are gathered once, before any command runs, so the loops below do not walk
        // the building while it is being changed. They rely on the commands leaving these floors
        // alive.
        std::vector<Planta*> plantas;
        Edificio& edificio = ObtenerEdificio("Edificio");
        for (int i = 0; i < edificio.NumeroHijos(); ++i) {
            if (auto* planta = dynamic_cast<Planta*>(edificio.ObtenerHijo(i))) {
                plantas.push_back(planta);
            }
        }
        for (const Planta* planta : plantas) {
            // The click receives no floor of its own, so the current one is named in the state
            // before each call.
            estado.plantaActual = planta->ObtenerNombre();
            btnCrearMurosClick(estado);
        }
        volcado.Paso("2-muros");
        btnForjadosClick(estado);
        volcado.Paso("3-forjados");
        for (Planta* planta : plantas) {
            RegistroEscena registro;
            registro.elemento = planta;
            registro.nombrePlanta = planta->ObtenerNombre();
            CrearCubierta(estado, registro);
        }
        volcado.Paso("4-cubiertas");
        ExportarBDL(estado, (carpeta / "5-exportado.inp").string());
        const EntradaVentilacion entrada = PrepararEntradaVentilacion(edificio);
        // The result is written as the state's number, the message, the log and the blocks, in
        // that order. The cast is needed because std::to_string takes no scoped enumeration.
        Escribir(carpeta / "6-preparacion", std::to_string(static_cast<int>(entrada.estado)) +
                                                "\n" + entrada.mensaje + "\n" + entrada.log + "\n" +
                                                entrada.bloques);
        GuardarVentilacionProyecto(xml, edificio);
        volcado.Paso("7-guardar");
        // Keeps the XML file as the save left it, before the second program opens it.
        fs::copy_file(xml, carpeta / "7-guardado.xml", fs::copy_options::overwrite_existing);
    }
    {
        // The first program has ended with its block. This one reads the same building text as
        // before, not the exported one, so only the saved XML copy carries the first run's results
        // over to it.
        auto programa = std::make_unique<banco::Programa>();
        EstadoVentanaPrincipal estado;
        Volcado volcado{carpeta, programa.get(), &estado};
        Cargar(volcado, "8-siguiente");
    }
    // Removed only after both programs have ended; the error lists were already copied out by
    // Paso.
    fs::remove_all(carpeta / "tmp");
    return 0;
}
