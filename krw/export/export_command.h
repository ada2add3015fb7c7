#pragma once

#include "krw/browse/run_state.h"

namespace krw::gedcom_export {

// "G" on the family page: the Gedcom options window, then indivged.ged written into the working folder
// with its progress on the prompt line. ESC in the window or during the export sets the cancel flag and
// leaves an earlier indivged.ged as it was; so does a failure of the file system, which a window then
// reports. The caller draws the family page again.
void export_gedcom(browse::RunState& s);

}  // namespace krw::gedcom_export
