// Broadside: a two-player naval battle, against the computer or over the network.

#include <exception>

#include "app/Form1.h"
#include "platform/Application.h"

int main() {
  TApplication app;
  TForm1 form(app);
  try {
    form.Show();
  } catch (const std::exception& e) {
    app.ShowException(e);
    return 1;
  }
  app.Run();
  return 0;
}
