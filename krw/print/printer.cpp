/*
 * Replaces the printer's output channel with one newly opened for the configured device, and tells
 * the person in a window when there is no device name or the open fails.
 */
#include "krw/print/printer.h"

#include <string>

#include "krw/ui/device_error.h"
#include "krw/ui/notice.h"
#include "platform/files.h"

namespace krw::print {

void open_output(Printer& p) {
  // The old channel is dropped first, so a skipped or failed open leaves no channel rather than
  // the previous device.
  p.channel.reset();
  // A new channel has no page begun on it.
  p.page_marked = false;
  if (p.settings.device.empty()) {
    ui::show_notice(p.kit, kNoDeviceMessage);
    return;
  }
  auto opened =
      platform::open_output_channel(platform::path_for_writing(p.working_folder, p.settings.device));
  p.channel = std::move(opened.channel);
  if (!p.channel) {
    ui::show_notice(p.kit, "The printer output cannot be opened:\n" + p.settings.device + "\nError " +
                               std::to_string(opened.error) + ": " +
                               std::string(ui::device_error_text(opened.error)) +
                               "\n\nEvery print job tries it again.");
  }
}

}  // namespace krw::print
