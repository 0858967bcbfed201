// qpdf's part of PDFPassword, in a file of its own: qpdf's headers hold a vector of a class
// they have not finished declaring (JSON.hh), which GCC accepts in C++20 and clang only in
// C++17, so this file compiles as C++17 (src/app/CMakeLists.txt) and includes nothing of ours
// but its own header.
#include "app/views/paper/PDFPassword.h"

// qpdf 11 without its old pointer type.
#define POINTERHOLDER_TRANSITION 4
#include <qpdf/Buffer.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFWriter.hh>

#include <memory>
#include <stdexcept>

namespace kelvo::PDFPassword {

std::string protectedBytes(std::string_view pdf, std::string_view password) {
    QPDF document;
    document.setSuppressWarnings(true);
    try {
        document.processMemoryFile("document.pdf", pdf.data(), pdf.size());
    } catch (const std::exception&) {
        throw std::runtime_error("Couldn\u2019t open the PDF to protect it.");
    }
    try {
        const std::string secret(password);
        QPDFWriter writer(document);
        writer.setOutputMemory();
        writer.setR6EncryptionParameters(secret.c_str(), secret.c_str(), true, true, true, true, true, true,
                                         qpdf_r3p_full, true);
        writer.write();
        const std::shared_ptr<Buffer> buffer = writer.getBufferSharedPointer();
        return std::string(reinterpret_cast<const char*>(buffer->getBuffer()), buffer->getSize());
    } catch (const std::exception&) {
        throw std::runtime_error("Couldn\u2019t protect the PDF with a password.");
    }
}

} // namespace kelvo::PDFPassword
