/* Adds to a Wine prefix a printer that writes PostScript to a file (Wine's
 * own PostScript driver on the port FILE:) and makes it the default, as a
 * PC with a printer has one: Windows' print dialog then has a printer to
 * show. Wine finds printers through CUPS only, and the test machines run
 * none. Built and run by packaging/windows/wine-prefix --printer.
 *   add-file-printer.exe NAME PPD_FILE   (PPD_FILE as a Windows path)
 */
#include <stdio.h>
#include <windows.h>
#include <winspool.h>

int wmain(int argc, wchar_t** argv) {
    if (argc != 3) {
        fputs("usage: add-file-printer NAME PPD_FILE\n", stderr);
        return 2;
    }
    wchar_t driver_name[] = L"Wine PostScript Driver";
    wchar_t driver_file[] = L"wineps.drv";
    wchar_t raw[] = L"RAW";
    DRIVER_INFO_3W driver;
    ZeroMemory(&driver, sizeof driver);
    driver.cVersion = 3;
    driver.pName = driver_name;
    driver.pDriverPath = driver_file;
    driver.pConfigFile = driver_file;
    driver.pDataFile = argv[2];
    driver.pDefaultDataType = raw;
    if (!AddPrinterDriverExW(NULL, 3, (BYTE*)&driver, APD_COPY_NEW_FILES | APD_COPY_FROM_DIRECTORY)) {
        fprintf(stderr, "AddPrinterDriverEx failed: %lu\n", GetLastError());
        return 1;
    }
    wchar_t port[] = L"FILE:";
    wchar_t processor[] = L"WinPrint";
    PRINTER_INFO_2W printer;
    ZeroMemory(&printer, sizeof printer);
    printer.pPrinterName = argv[1];
    printer.pPortName = port;
    printer.pDriverName = driver_name;
    printer.pPrintProcessor = processor;
    printer.pDatatype = raw;
    printer.Attributes = PRINTER_ATTRIBUTE_LOCAL;
    HANDLE added = AddPrinterW(NULL, 2, (BYTE*)&printer);
    if (!added && GetLastError() != ERROR_PRINTER_ALREADY_EXISTS) {
        fprintf(stderr, "AddPrinter failed: %lu\n", GetLastError());
        return 1;
    }
    if (added) ClosePrinter(added);
    if (!SetDefaultPrinterW(argv[1])) {
        fprintf(stderr, "SetDefaultPrinter failed: %lu\n", GetLastError());
        return 1;
    }
    return 0;
}
