#include "krw/print_menu.h"

#include "krw/printer_config.h"
#include "krw/three_generation_chart.h"
#include "platform/keys.h"

namespace krw {

void print_menu(Browser& b, Printer& p, long current_page) {
  ScreenKit& kit = b.kit;
  p.close_request = false;
  for (;;) {
    kit.show_prompt(
        " /T/hree gen or  /W/all charts  /R/egister report  /G/roup sheet  /C/onfig  /[ESC]/ cancel");
    const std::string key = kit.wait_key_upper();
    if (platform::is_escape(key)) return;
    if (key == "T") {
      chart_options(b, p, current_page);
    } else if (key == "C") {
      configure(p);
    } else {
      // The wall chart, the register report and the group sheets are not part of this program yet.
      kit.error_beep();
    }
    if (p.cancel || p.close_request) return;
  }
}

}  // namespace krw
