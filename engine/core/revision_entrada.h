#pragma once
// The engine's check of the object structure of a BDL file before the building is read. The
// reader answers questions by plain text search, so a header it cannot take, a second object of
// one keyword and name, or a file with no building in it would be read as nothing at all, and
// the run would answer for a building it never saw. Every such file is a fatal input error,
// with a message that names the file and its line; the reader's own rules do
// not change.
//
// Names are compared as the reader finds them, runs of blanks folded ("Fachada  Sur" is
// "Fachada Sur"), and the messages quote both spellings. A block written again with the same
// text (blanks folded), as the host repeats a construction after each wall that uses it, is the
// same object and no error. Floors, spaces, walls, windows and doors take their parent from their
// place in the file, so a second block of one of them is a second element and always an error.
// In a building, an enclosure must follow a header of its space (a floor's header with no space
// after it yet, or none, would give it to another space or to none), and a window or door must
// follow an enclosure of its space (not a TROMBE-WALL, which the engine does not read).
//
// What a file must look like, line by line (line ends LF, CR LF or CR):
// - blank lines and comments (first non-blank character "$") anywhere;
// - between objects, ".." lines and "TEMPLARY = value" statements (catalogue files);
// - an object: its header, the name between double quotes, blanks, "=", blanks, the keyword,
//   nothing after it but blanks (or ".." for an object without keys); then its key lines; then
//   a line that starts with ".." (or a key line that ends with it). "SET-DEFAULT FOR " and a
//   keyword heads a defaults block, ended the same way.
// Inside an object no other line may hold ".." (the reader ends the block there, comments
// included), nor take the shape of a header (the object before it then lacks its "..").
//
// The keyword of a header must be one of the format's keywords. One that the engine does not
// read (DOOR, GAP, GENERAL-DATA...) is no error: the check answers one warning line for it, and
// the driver writes those of the project to "Error.log".

#include <string>
#include <string_view>
#include <vector>

namespace motor {

struct RevisionBDL {
    std::vector<std::string> avisos;  // one line per header of a keyword the engine does not read
    int plantas = 0;                  // FLOOR headers
    int espacios = 0;                 // SPACE headers
};

// The file's bytes as read; `fichero` names it in the messages. A structure the engine cannot
// read ends the run through Fatal. With `edificio` the file must also describe a building: at
// least one FLOOR and one SPACE.
RevisionBDL RevisarBDL(std::string_view bytes, const std::string& fichero, bool edificio);

// Whether the engine reads objects of this keyword; whether the format knows it at all.
bool PalabraDelMotor(std::string_view palabra);
bool PalabraDelFormato(std::string_view palabra);

}  // namespace motor
