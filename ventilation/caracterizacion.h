#pragma once
// The characterization text: the SPACE blocks of the calculated spaces and the operating-condition
// chunk that their schedules need, stored in the project's XML file and inserted into the project
// text for the engine.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/lista_textos.h"

class TarchivoEnMemoria;

inline constexpr char kCabeceraTrozo[] = "\"CONDICIONES-OPERACIONALES\" = TROZO-BDL";
inline constexpr char kFinTrozo[] = "..FIN-TROZO-BDL";
inline constexpr char kBannerCondiciones[] = "$ | CONDICIONES OPERACIONALES |";

// Whether the line is the operating-conditions banner in either form the writers give it:
// "$ | CONDICIONES OPERACIONALES |" or the host's "$  CONDICIONES OPERACIONALES ".
bool EsBannerCondiciones(std::string_view linea);

// The chunk: its header line, the lines of the operating-conditions file that the schedules want
// (lines outside any "<copiar_si" section always; a section's when a schedule name occurs in its
// opening line), and its end line. Lines are copied as they are.
std::string TrozoCondiciones(const std::vector<std::string>& lineasFichero,
                             const ListaTextos& horarios);

// Whether the chunk taken from the operating-conditions file defines every schedule the blocks
// name (an object whose header is `"name" = ...`): else the engine would get a schedule name with
// nothing behind it. The message (UTF-8) naming the file and the schedules it lacks, else empty.
std::string ComprobarHorariosDefinidos(const std::string& trozo, const ListaTextos& horarios,
                                       const std::filesystem::path& fichero);

// Stores the text as the CDATA section of OZMIRA_Datos_Caracterizacion in the program's block
// (a character the file's encoding lacks goes as a reference between two sections), then reads
// it back from the saved file into leido. The new file is read back before it is written: one
// that would not give back the very text is refused, and the file left as it was. False
// (reported) when the file cannot be read or saved or would not keep the text.
bool GuardarCaracterizacionXML(const std::filesystem::path& rutaXML, const std::string& texto,
                               std::string& leido);

// The name of the space whose SPACE header the line is (`"name" = SPACE`, the word whole).
std::optional<std::string_view> NombreCabeceraEspacio(std::string_view linea);
// Whether the line is the header of the space, its name matched whole.
bool EsCabeceraEspacio(std::string_view linea, std::string_view nombre);

struct CabeceraEncontrada {
    std::string_view nombre;  // into the lines searched
    std::size_t linea = 0;
};
// Every SPACE header of the lines, in order, found in one pass.
std::vector<CabeceraEncontrada> CabecerasEspacios(const std::vector<std::string>& lineas);

// Whether the characterization can be inserted into the project: every space's header in both,
// the banner in the project and the chunk's header in the characterization. The message (UTF-8)
// naming the first that is missing, else empty.
std::string ComprobarCaracterizacion(const std::vector<std::string>& proyecto,
                                     const std::vector<std::string>& caracterizacion,
                                     const ListaTextos& espacios);

// Inserts each space's lines after its SPACE header in the project (the first header of that
// name), and the chunk's lines two lines after the operating-conditions banner. A block ends only
// at its own closing line (".." or "..FIN-TROZO-BDL" alone on it), whatever its values hold.
// Everything is checked first, as ComprobarCaracterizacion does: a failure changes nothing and
// gives its message, else the result is empty. Time grows with the lines, not with lines times
// spaces.
std::string InsertarCaracterizacion(TarchivoEnMemoria& proyecto,
                                    const std::vector<std::string>& caracterizacion,
                                    const ListaTextos& espacios);
