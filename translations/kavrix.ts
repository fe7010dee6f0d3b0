<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- The template for translations of Kavrix: copy it to kavrix_<language>.ts (kavrix_de.ts,
     kavrix_pt_BR.ts ...), set its language and translate it with Qt Linguist. The English
     texts in the sources are the originals; `cmake --build build --target update_translations`
     brings the messages up to date where Qt's LinguistTools are installed. -->
<TS version="2.1" sourcelanguage="en">
</TS>
