#pragma once
// The export of the whole model as one project BDL file: head and banners, the project defaults,
// the drawing and polygon lists, the building with its floors, spaces, enclosures and windows in
// the nesting order the import reads, and the season schedules. Each object writes its own block;
// the export fixes the order and the lines between them. The file is Windows-1252 with CR LF line
// ends; an existing file is replaced.
//
// Two forms, chosen by the target: the project form when the path is, byte for byte, the projects
// folder's "NewBDL.inp" (spaces repeated by a floor multiplier are left out, enclosures write
// their second form); the exchange form for any other path (every space, enclosures in their
// first form, roofs as ROOF blocks).

#include <string>

struct EstadoVentanaPrincipal;

// Writes the file at the path; true only when the whole file was written. A file that cannot be
// created or written is reported with the caption "Error", and so are the elements whose block
// names an outline the polygon list cannot write (none of that name, or fewer than three
// vertices): the rest of the file is written, and the answer is false. Before each space is written its
// repeated enclosures are deleted from the model; the window's building field is set.
bool ExportarBDL(EstadoVentanaPrincipal& estado, const std::string& ruta);

// The command: asks for the target in the save dialog (projects folder, the last path offered),
// keeps the chosen path in the window's export path and writes there. The project's change flag
// is cleared only once the file is written; a cancelled dialog changes nothing.
void GenerarBDL1Click(EstadoVentanaPrincipal& estado);
