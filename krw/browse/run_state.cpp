/*
 * The tables are built from db after it has been moved in. This works because members initialise
 * in declaration order, and db is declared before tables.
 */
#include "krw/browse/run_state.h"

#include <utility>

namespace krw::browse {

RunState::RunState(ui::ScreenKit& screen_kit, print::Printer& run_printer, data::Database database,
                   std::filesystem::path folder)
    : kit(screen_kit),
      printer(run_printer),
      db(std::move(database)),
      tables(data::build_tables(db)),
      marks(data::TreeMarks::none(db.record_count())),
      working_folder(std::move(folder)),
      chart(static_cast<int>(db.record_count())) {}

}  // namespace krw::browse
