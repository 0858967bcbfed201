<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Kelvo</name>
    <message>
        <source>Open in the panel</source>
        <translation>Abierto en el panel</translation>
    </message>
    <message>
        <source>Same as this computer</source>
        <translation>Igual que este ordenador</translation>
    </message>
    <message>
        <source>Nothing is answering at %@. Check the address.</source>
        <translation>Nada responde en %@. Comprueba la dirección.</translation>
    </message>
    <message>
        <source>Nothing is answering at %@. Start Ollama or LM Studio first.</source>
        <translation>Nada responde en %@. Inicia primero Ollama o LM Studio.</translation>
    </message>
    <message>
        <source>A line can have a debit or a credit, not both.</source>
        <translation>Una línea puede tener un débito o un crédito, no ambos.</translation>
    </message>
    <message>
        <source>Amounts can’t be negative. Use the other column instead.</source>
        <translation>Los importes no pueden ser negativos. Usa la otra columna.</translation>
    </message>
    <message>
        <source>An entry needs at least two lines.</source>
        <translation>Un asiento necesita al menos dos líneas.</translation>
    </message>
    <message>
        <source>Another program keeps changing the books file. Try again in a moment.</source>
        <translation>Otro programa sigue cambiando el archivo de los libros. Inténtalo de nuevo en un momento.</translation>
    </message>
    <message>
        <source>Changed in two places</source>
        <translation>Cambiado en dos sitios</translation>
    </message>
    <message>
        <source>Choose a bank or card account to import into.</source>
        <translation>Elige una cuenta bancaria o de tarjeta a la que importar.</translation>
    </message>
    <message>
        <source>Couldn’t undo</source>
        <translation>No se pudo deshacer</translation>
    </message>
    <message>
        <source>Every line needs a debit or a credit amount.</source>
        <translation>Cada línea necesita un importe al débito o al crédito.</translation>
    </message>
    <message>
        <source>Exchange rates must be greater than zero.</source>
        <translation>Los tipos de cambio deben ser mayores que cero.</translation>
    </message>
    <message>
        <source>Pick an account for every line.</source>
        <translation>Elige una cuenta para cada línea.</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>Previous period [step]</source>
        <translation>Periodo anterior</translation>
    </message>
    <message>
        <source>Next period [step]</source>
        <translation>Periodo siguiente</translation>
    </message>
    <message>
        <source>Custom range… [menu]</source>
        <translation>Rango personalizado…</translation>
    </message>
    <message>
        <source>From [date]</source>
        <translation>Desde</translation>
    </message>
    <message>
        <source>To [date]</source>
        <translation>Hasta</translation>
    </message>
    <message>
        <source>since %@</source>
        <translation>desde el %@</translation>
    </message>
    <message>
        <source>To is before From. Pick a date on or after %@.</source>
        <translation>Hasta es anterior a Desde. Elige una fecha igual o posterior al %@.</translation>
    </message>
    <message>
        <source>Backup failed</source>
        <translation>La copia de seguridad falló</translation>
    </message>
    <message>
        <source>Billed %@ on its date</source>
        <translation>%@ facturado en su fecha</translation>
    </message>
    <message>
        <source>Billed %ld payment plan terms on their dates</source>
        <translation>%ld plazos del plan de pagos facturados en su fecha</translation>
    </message>
    <message>
        <source>Couldn’t open “%@”</source>
        <translation>No se pudo abrir «%@»</translation>
    </message>
    <message>
        <source>Couldn’t reach the update server. Check your connection and try again.</source>
        <translation>No se pudo contactar con el servidor de actualizaciones. Comprueba tu conexión e inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>Kelvo %@ is available</source>
        <translation>Kelvo %@ está disponible</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Quit without saving?</source>
        <translation>¿Salir sin guardar?</translation>
    </message>
    <message>
        <source>See what’s new</source>
        <translation>Ver novedades</translation>
    </message>
    <message>
        <source>The file was left untouched. Showing the sample books, which won’t be saved.</source>
        <translation>El archivo no se ha tocado. Se muestran los libros de ejemplo, que no se guardarán.</translation>
    </message>
    <message>
        <source>turn on the lock for Kelvo</source>
        <translation>activar el bloqueo de Kelvo</translation>
    </message>
    <message>
        <source>unlock your books</source>
        <translation>desbloquear tus libros</translation>
    </message>
    <message>
        <source>Couldn’t bill the payment plan terms</source>
        <translation>No se pudieron facturar los plazos del plan de pagos</translation>
    </message>
    <message>
        <source>All time</source>
        <translation>Todo el periodo</translation>
    </message>
    <message>
        <source>Quarters and years follow your fiscal year (starts %@) · Settings › Fiscal year &amp; closing</source>
        <translation>Los trimestres y los años siguen tu ejercicio fiscal (empieza en %@) · Ajustes › Ejercicio fiscal y cierre</translation>
    </message>
    <message>
        <source>As of %@</source>
        <translation>Al %@</translation>
    </message>
    <message>
        <source>Previous month end</source>
        <translation>Fin de mes anterior</translation>
    </message>
    <message>
        <source>Next month end</source>
        <translation>Fin de mes siguiente</translation>
    </message>
    <message>
        <source>On a date</source>
        <translation>En una fecha</translation>
    </message>
    <message>
        <source>Pick a month end [menu]</source>
        <translation>Elegir un fin de mes</translation>
    </message>
    <message>
        <source>On a date… [menu]</source>
        <translation>En una fecha…</translation>
    </message>
    <message>
        <source>Pick a month</source>
        <translation>Elegir un mes</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>Mes anterior</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Mes siguiente</translation>
    </message>
    <message>
        <source>Previous year</source>
        <translation>Año anterior</translation>
    </message>
    <message>
        <source>Next year</source>
        <translation>Año siguiente</translation>
    </message>
    <message>
        <source>This month</source>
        <translation>Este mes</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Más</translation>
    </message>
    <message>
        <source>Another program put other books in “%@”. Your changes are kept here: save them elsewhere with Export a Copy.</source>
        <translation>Otro programa puso otros libros en «%@». Tus cambios se conservan aquí: guárdalos en otro lugar con Exportar una copia.</translation>
    </message>
    <message>
        <source>Another program used the same numbers meanwhile, so yours moved on: %@</source>
        <translation>Otro programa usó los mismos números mientras tanto, así que los suyos pasan a los siguientes: %@</translation>
    </message>
    <message>
        <source>books name</source>
        <translation>nombre de los libros</translation>
    </message>
    <message>
        <source>reporting currency</source>
        <translation>moneda de informes</translation>
    </message>
    <message>
        <source>exchange rates</source>
        <translation>tipos de cambio</translation>
    </message>
    <message>
        <source>closing date</source>
        <translation>fecha de cierre</translation>
    </message>
    <message>
        <source>tax settings</source>
        <translation>ajustes de impuestos</translation>
    </message>
    <message>
        <source>business profile</source>
        <translation>perfil de la empresa</translation>
    </message>
    <message>
        <source>number series</source>
        <translation>series de numeración</translation>
    </message>
    <message>
        <source>control accounts</source>
        <translation>cuentas de control</translation>
    </message>
    <message>
        <source>investment settings</source>
        <translation>ajustes de inversiones</translation>
    </message>
    <message>
        <source>setup checklist</source>
        <translation>lista de configuración</translation>
    </message>
    <message>
        <source>agent settings</source>
        <translation>ajustes de agentes</translation>
    </message>
    <message>
        <source>forecast settings</source>
        <translation>ajustes de previsión</translation>
    </message>
    <message>
        <source>company valuation</source>
        <translation>valoración de la empresa</translation>
    </message>
    <message>
        <source>statement layouts</source>
        <translation>formatos de extractos</translation>
    </message>
    <message>
        <source>trade file layouts</source>
        <translation>formatos de archivos de operaciones</translation>
    </message>
    <message>
        <source>Your changes couldn’t be saved</source>
        <translation>No se pudieron guardar tus cambios</translation>
    </message>
    <message>
        <source>Switching anyway drops the changes that weren’t saved. Cancel keeps these books open, so you can try again or export a copy.</source>
        <translation>Si cambias de todos modos, se perderán los cambios que no se guardaron. Cancelar mantiene abiertos estos libros para que puedas intentarlo de nuevo o exportar una copia.</translation>
    </message>
    <message>
        <source>Switch Anyway</source>
        <translation>Cambiar de todos modos</translation>
    </message>
    <message>
        <source>%@ is waiting for you</source>
        <translation>%@ te está esperando</translation>
    </message>
    <message numerus="yes">
        <source>%ld changes to approve</source>
        <translation>
            <numerusform>%ld cambio por aprobar</numerusform>
            <numerusform>%ld cambios por aprobar</numerusform>
        </translation>
    </message>
    <message>
        <source>%@ is waiting for you: %@</source>
        <translation>%@ te está esperando: %@</translation>
    </message>
    <message>
        <source>%@ is waiting for you: %ld changes</source>
        <translation>%@ te está esperando: %ld cambios</translation>
    </message>
    <message>
        <source>%@ proposed a setup for %@</source>
        <translation>%@ propuso una configuración para %@</translation>
    </message>
    <message>
        <source>%@ made %ld changes</source>
        <translation>%@ hizo %ld cambios</translation>
    </message>
    <message>
        <source>%@: %@</source>
        <translation>%@: %@</translation>
    </message>
    <message>
        <source>%@; %@</source>
        <translation>%@; %@</translation>
    </message>
    <message>
        <source>Review</source>
        <translation>Revisar</translation>
    </message>
    <message numerus="yes">
        <source>%ld accounts</source>
        <translation>
            <numerusform>%ld cuenta</numerusform>
            <numerusform>%ld cuentas</numerusform>
        </translation>
    </message>
    <message>
        <source>Opening balances · %@</source>
        <translation>Saldos iniciales · %@</translation>
    </message>
    <message>
        <source>Opening balances</source>
        <translation>Saldos iniciales</translation>
    </message>
    <message numerus="yes">
        <source>%ld contacts</source>
        <translation>
            <numerusform>%ld contacto</numerusform>
            <numerusform>%ld contactos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld tax codes</source>
        <translation>
            <numerusform>%ld código de impuesto</numerusform>
            <numerusform>%ld códigos de impuesto</numerusform>
        </translation>
    </message>
    <message>
        <source>Business profile</source>
        <translation>Perfil de la empresa</translation>
    </message>
    <message>
        <source>%@ is matched to a finished bank reconciliation. Reopen that reconciliation first.</source>
        <translation>%@ está casado con una conciliación bancaria terminada. Reabre primero esa conciliación.</translation>
    </message>
    <message>
        <source>An agent changed %@ while you were editing. Your version was kept; the agent’s change is in the activity log.</source>
        <translation>Un agente cambió %@ mientras editabas. Se conservó tu versión; el cambio del agente está en el registro de actividad.</translation>
    </message>
    <message>
        <source>Debits (%@) and credits (%@) must be equal.</source>
        <translation>Los débitos (%@) y los créditos (%@) deben ser iguales.</translation>
    </message>
    <message>
        <source>The books are closed through %@. Pick a later date.</source>
        <translation>Los libros están cerrados hasta el %@. Elige una fecha posterior.</translation>
    </message>
    <message>
        <source>There’s no %@ rate for %@. Add one in Settings → Currencies, then import again.</source>
        <translation>No hay tipo %@ para el %@. Añade uno en Ajustes → Monedas y vuelve a importar.</translation>
    </message>
    <message>
        <source>Save failed · %@</source>
        <translation>Error al guardar · %@</translation>
    </message>
    <message>
        <source>Undid “%@”</source>
        <translation>Se deshizo «%@»</translation>
    </message>
    <message>
        <source>Accounting</source>
        <translation>Contabilidad</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>Actividad</translation>
    </message>
    <message>
        <source>Aging</source>
        <translation>Antigüedad de saldos</translation>
    </message>
    <message>
        <source>Analytics</source>
        <translation>Análisis</translation>
    </message>
    <message>
        <source>Balance sheet</source>
        <translation>Balance de situación</translation>
    </message>
    <message>
        <source>Banking</source>
        <translation>Bancos</translation>
    </message>
    <message>
        <source>Bills</source>
        <translation>Facturas de proveedores</translation>
    </message>
    <message>
        <source>Books</source>
        <translation>Libros</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Calendario</translation>
    </message>
    <message>
        <source>Cash flow</source>
        <translation>Flujos de efectivo</translation>
    </message>
    <message>
        <source>Chart of accounts</source>
        <translation>Plan de cuentas</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>Contactos</translation>
    </message>
    <message>
        <source>General ledger</source>
        <translation>Libro mayor</translation>
    </message>
    <message>
        <source>Goals</source>
        <translation>Objetivos</translation>
    </message>
    <message>
        <source>Insights</source>
        <translation>Perspectivas</translation>
    </message>
    <message>
        <source>Investment gains</source>
        <translation>Resultados de inversión</translation>
    </message>
    <message>
        <source>Investments</source>
        <translation>Inversiones</translation>
    </message>
    <message>
        <source>Investments [account group]</source>
        <translation>Inversiones financieras</translation>
    </message>
    <message>
        <source>Invoices</source>
        <translation>Facturas</translation>
    </message>
    <message>
        <source>Journal entries</source>
        <translation>Asientos</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>Resumen</translation>
    </message>
    <message>
        <source>Planner</source>
        <translation>Planificador</translation>
    </message>
    <message>
        <source>Profit &amp; loss</source>
        <translation>Pérdidas y ganancias</translation>
    </message>
    <message>
        <source>Reconciliation</source>
        <translation>Conciliación</translation>
    </message>
    <message>
        <source>Recurring</source>
        <translation>Recurrentes</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>Informes</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message numerus="yes">
        <source>%ld exchange rates</source>
        <translation>
            <numerusform>%ld tipo de cambio</numerusform>
            <numerusform>%ld tipos de cambio</numerusform>
        </translation>
    </message>
    <message>
        <source>Couldn’t approve the change</source>
        <translation>No se pudo aprobar el cambio</translation>
    </message>
    <message>
        <source>The books changed since it was asked; decline it and ask again.</source>
        <translation>Los libros cambiaron desde que se pidió; recházalo y vuelve a pedirlo.</translation>
    </message>
    <message numerus="yes">
        <source>Approved %ld changes</source>
        <translation>
            <numerusform>%ld cambio aprobado</numerusform>
            <numerusform>%ld cambios aprobados</numerusform>
        </translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Couldn’t apply the setup</source>
        <translation>No se pudo aplicar la configuración</translation>
    </message>
    <message>
        <source>Setup from %@ applied</source>
        <translation>Configuración de %@ aplicada</translation>
    </message>
    <message>
        <source>%@ is ready as a draft</source>
        <translation>%@ está listo como borrador</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Couldn’t delete the draft</source>
        <translation>No se pudo eliminar el borrador</translation>
    </message>
    <message>
        <source>Couldn’t make the invoice</source>
        <translation>No se pudo crear la factura</translation>
    </message>
    <message>
        <source>Couldn’t create recurring entries</source>
        <translation>No se pudieron crear los asientos recurrentes</translation>
    </message>
    <message>
        <source>Nothing due</source>
        <translation>Nada pendiente</translation>
    </message>
    <message>
        <source>All recurring items are up to date through %@.</source>
        <translation>Todos los elementos recurrentes están al día hasta el %@.</translation>
    </message>
    <message>
        <source>Drafts to review: %ld. Recorded automatically: %ld.</source>
        <translation>Borradores por revisar: %ld. Registrados automáticamente: %ld.</translation>
    </message>
    <message>
        <source>Invoices made: %@.</source>
        <translation>Facturas creadas: %@.</translation>
    </message>
    <message>
        <source>Bills made: %@.</source>
        <translation>Facturas de proveedor creadas: %@.</translation>
    </message>
    <message>
        <source>Entries created: %ld</source>
        <translation>Asientos creados: %ld</translation>
    </message>
    <message>
        <source>Couldn’t post %@</source>
        <translation>No se pudo registrar %@</translation>
    </message>
    <message>
        <source>Kelvo books (%@)</source>
        <translation>Libros de Kelvo (%@)</translation>
    </message>
    <message>
        <source>Couldn’t move it to the Trash</source>
        <translation>No se pudo mover a la papelera</translation>
    </message>
    <message>
        <source>Moved “%@” to the Trash</source>
        <translation>«%@» se movió a la papelera</translation>
    </message>
    <message>
        <source>Show Trash</source>
        <translation>Mostrar papelera</translation>
    </message>
    <message>
        <source>This computer has no Trash for this user: the data folder is not known.</source>
        <translation>Este ordenador no tiene Papelera para este usuario: no se conoce la carpeta de datos.</translation>
    </message>
    <message>
        <source>The Trash folder could not be made in “%@”.</source>
        <translation>No se pudo crear la carpeta de la Papelera en «%@».</translation>
    </message>
    <message>
        <source>Couldn’t create the sample</source>
        <translation>No se pudieron crear los libros de ejemplo</translation>
    </message>
    <message>
        <source>Create Workspace</source>
        <translation>Crear espacio de trabajo</translation>
    </message>
    <message>
        <source>Couldn’t create the workspace</source>
        <translation>No se pudo crear el espacio de trabajo</translation>
    </message>
    <message>
        <source>Import &amp; Merge</source>
        <translation>Importar y combinar</translation>
    </message>
    <message>
        <source>Items added: %ld</source>
        <translation>Elementos añadidos: %ld</translation>
    </message>
    <message>
        <source>Already in your books: %ld</source>
        <translation>Ya en tus libros: %ld</translation>
    </message>
    <message>
        <source>Different from your copy (your version was kept): %ld</source>
        <translation>Distintos de tu copia (se conservó tu versión): %ld</translation>
    </message>
    <message>
        <source>Imported “%@”</source>
        <translation>«%@» importado</translation>
    </message>
    <message>
        <source>Couldn’t import that file</source>
        <translation>No se pudo importar ese archivo</translation>
    </message>
    <message>
        <source>Export a Copy</source>
        <translation>Exportar una copia</translation>
    </message>
    <message>
        <source>Export failed</source>
        <translation>Error al exportar</translation>
    </message>
    <message>
        <source>Delete draft %@?</source>
        <translation>¿Eliminar el borrador %@?</translation>
    </message>
    <message>
        <source>You can undo this from Activity.</source>
        <translation>Puedes deshacerlo desde Actividad.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Undo all %ld?</source>
        <translation>¿Deshacer las %ld?</translation>
    </message>
    <message>
        <source>Every record these changes touched goes back the way it was, each as a change you can redo.</source>
        <translation>Cada registro que tocaron estos cambios vuelve a como estaba, cada uno como un cambio que puedes rehacer.</translation>
    </message>
    <message>
        <source>Undo all</source>
        <translation>Deshacer todo</translation>
    </message>
    <message>
        <source>You</source>
        <translation>Tú</translation>
    </message>
    <message>
        <source>%@ made this change on %@. Undoing puts every record back the way it was before, as one new change you can redo.</source>
        <translation>%@ hizo este cambio el %@. Deshacerlo devuelve cada registro a como estaba, como un cambio nuevo que puedes rehacer.</translation>
    </message>
    <message>
        <source>Records it touches: %ld.</source>
        <translation>Registros afectados: %ld.</translation>
    </message>
    <message>
        <source>Later changes to the same records are overwritten.</source>
        <translation>Se sobrescriben los cambios posteriores de los mismos registros.</translation>
    </message>
    <message>
        <source>Undo “%@”?</source>
        <translation>¿Deshacer «%@»?</translation>
    </message>
    <message>
        <source>Undo anyway</source>
        <translation>Deshacer de todos modos</translation>
    </message>
    <message>
        <source>Undo change</source>
        <translation>Deshacer el cambio</translation>
    </message>
    <message>
        <source>Remove %@?</source>
        <translation>¿Quitar %@?</translation>
    </message>
    <message>
        <source>Undoing takes it out of the books completely. To keep a trace, void it instead.</source>
        <translation>Deshacerlo lo saca de los libros por completo. Para dejar rastro, anúlalo en su lugar.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Void instead</source>
        <translation>Anular en su lugar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Taxes</source>
        <translation>Impuestos</translation>
    </message>
    <message>
        <source>Transactions</source>
        <translation>Transacciones</translation>
    </message>
    <message>
        <source>Trial balance</source>
        <translation>Balance de sumas y saldos</translation>
    </message>
    <message>
        <source>Workspace</source>
        <translation>Espacio de trabajo</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hoy</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>Esta semana</translation>
    </message>
    <message>
        <source>Last week</source>
        <translation>La semana pasada</translation>
    </message>
    <message>
        <source>Last month</source>
        <translation>El mes pasado</translation>
    </message>
    <message>
        <source>This quarter</source>
        <translation>Este trimestre</translation>
    </message>
    <message>
        <source>Last quarter</source>
        <translation>El trimestre pasado</translation>
    </message>
    <message>
        <source>This year</source>
        <translation>Este año</translation>
    </message>
    <message>
        <source>Last year</source>
        <translation>El año pasado</translation>
    </message>
    <message>
        <source>Year to date</source>
        <translation>En lo que va de año</translation>
    </message>
    <message>
        <source>Last 12 months</source>
        <translation>Últimos 12 meses</translation>
    </message>
    <message>
        <source>End of last month</source>
        <translation>Fin del mes pasado</translation>
    </message>
    <message>
        <source>End of last quarter</source>
        <translation>Fin del trimestre pasado</translation>
    </message>
    <message>
        <source>End of last year</source>
        <translation>Fin del año pasado</translation>
    </message>
    <message>
        <source>End of this year</source>
        <translation>Fin de este año</translation>
    </message>
    <message>
        <source>Custom range</source>
        <translation>Intervalo personalizado</translation>
    </message>
    <message>
        <source>Books closed for this whole period</source>
        <translation>Libros cerrados durante todo este periodo</translation>
    </message>
    <message>
        <source>Nothing changes until the range is valid; the page keeps the last good period.</source>
        <translation>No cambia nada hasta que el intervalo sea válido; la página conserva el último periodo correcto.</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>Assets</source>
        <translation>Activos</translation>
    </message>
    <message>
        <source>Liabilities</source>
        <translation>Pasivos</translation>
    </message>
    <message>
        <source>Equity</source>
        <translation>Patrimonio neto</translation>
    </message>
    <message>
        <source>Income</source>
        <translation>Ingresos</translation>
    </message>
    <message>
        <source>Expenses</source>
        <translation>Gastos</translation>
    </message>
    <message>
        <source>Other accounts</source>
        <translation>Otras cuentas</translation>
    </message>
    <message>
        <source>In these books</source>
        <translation>En estos libros</translation>
    </message>
    <message>
        <source>Common</source>
        <translation>Habituales</translation>
    </message>
    <message>
        <source>All currencies</source>
        <translation>Todas las monedas</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Elegir…</translation>
    </message>
    <message>
        <source>Any colour</source>
        <translation>Cualquier color</translation>
    </message>
    <message>
        <source>Pick a colour from the screen</source>
        <translation>Tomar un color de la pantalla</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Recientes</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Adelante</translation>
    </message>
    <message>
        <source>Help for this screen</source>
        <translation>Ayuda de esta pantalla</translation>
    </message>
    <message>
        <source>Hide sidebar</source>
        <translation>Ocultar la barra lateral</translation>
    </message>
    <message>
        <source>Show sidebar</source>
        <translation>Mostrar la barra lateral</translation>
    </message>
    <message>
        <source>Kelvo</source>
        <translation>Kelvo</translation>
    </message>
    <message>
        <source>Needs you: %ld</source>
        <translation>Requiere tu atención: %ld</translation>
    </message>
    <message>
        <source>Nothing needs you</source>
        <translation>Nada requiere tu atención</translation>
    </message>
    <message>
        <source>Open the AI panel (Ctrl+J)</source>
        <translation>Abrir el panel de IA (Ctrl+J)</translation>
    </message>
    <message>
        <source>No matches</source>
        <translation>Sin coincidencias</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Suggestions</source>
        <translation>Sugerencias</translation>
    </message>
    <message>
        <source>Or type your own in the field.</source>
        <translation>O escribe el tuyo en el campo.</translation>
    </message>
    <message>
        <source>%1 is matched to a finished bank reconciliation. Reopen that reconciliation first.</source>
        <translation>%1 está casado con una conciliación bancaria terminada. Reabre primero esa conciliación.</translation>
    </message>
    <message>
        <source>An agent changed %1 while you were editing. Your version was kept; the agent’s change is in the activity log.</source>
        <translation>Un agente cambió %1 mientras editabas. Se conservó tu versión; el cambio del agente está en el registro de actividad.</translation>
    </message>
    <message>
        <source>Debits (%1) and credits (%2) must be equal.</source>
        <translation>Los débitos (%1) y los créditos (%2) deben ser iguales.</translation>
    </message>
    <message>
        <source>Save failed · %1</source>
        <translation>Error al guardar · %1</translation>
    </message>
    <message>
        <source>The books are closed through %1. Pick a later date.</source>
        <translation>Los libros están cerrados hasta el %1. Elige una fecha posterior.</translation>
    </message>
    <message>
        <source>There’s no %1 rate for %2. Add one in Settings → Currencies, then import again.</source>
        <translation>No hay tipo %1 para %2. Añade uno en Ajustes → Monedas y vuelve a importar.</translation>
    </message>
    <message>
        <source>Undid “%1”</source>
        <translation>Se deshizo «%1»</translation>
    </message>
    <message>
        <source>%@ can connect. Ask it to try again.</source>
        <translation>%@ puede conectarse. Pídele que lo intente de nuevo.</translation>
    </message>
    <message>
        <source>%@ wants to connect to Kelvo</source>
        <translation>%@ quiere conectarse a Kelvo</translation>
    </message>
    <message>
        <source>%@ wants to create a workspace</source>
        <translation>%@ quiere crear un espacio de trabajo</translation>
    </message>
    <message>
        <source>%@ won’t be able to connect</source>
        <translation>%@ no podrá conectarse</translation>
    </message>
    <message>
        <source>%ld px</source>
        <translation>%ld px</translation>
    </message>
    <message>
        <source>A program on this computer is asking to work in your books. Allow it only if you just set it up.</source>
        <translation>Un programa de este ordenador quiere trabajar en tus libros. Permítelo solo si acabas de configurarlo.</translation>
    </message>
    <message>
        <source>A separate set of books, saved as a .kelvo file you choose.</source>
        <translation>Un conjunto de libros aparte, guardado como un archivo .kelvo que tú eliges.</translation>
    </message>
    <message>
        <source>AI apps keep working with the access you gave them in AI agents.</source>
        <translation>Las apps de IA siguen trabajando con el acceso que les diste en Agentes de IA.</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>Permitir</translation>
    </message>
    <message numerus="yes">
        <source>Also move its %ld backups to the Trash</source>
        <translation>
            <numerusform>Mover también su copia de seguridad a la papelera</numerusform>
            <numerusform>Mover también sus %ld copias de seguridad a la papelera</numerusform>
        </translation>
    </message>
    <message>
        <source>Another program already uses this name. Allow this one only if you just set it up.</source>
        <translation>Otro programa ya usa este nombre. Permite este solo si acabas de configurarlo.</translation>
    </message>
    <message>
        <source>App</source>
        <translation>App</translation>
    </message>
    <message>
        <source>Ask AI</source>
        <translation>Preguntar a la IA</translation>
    </message>
    <message>
        <source>Ask agent: “%@”</source>
        <translation>Preguntar al agente: «%@»</translation>
    </message>
    <message>
        <source>Books language</source>
        <translation>Idioma de los libros</translation>
    </message>
    <message>
        <source>Books start</source>
        <translation>Inicio de los libros</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>Ambos</translation>
    </message>
    <message>
        <source>Business name</source>
        <translation>Nombre del negocio</translation>
    </message>
    <message>
        <source>Buy, sell, income or fee</source>
        <translation>Compra, venta, ingreso o comisión</translation>
    </message>
    <message>
        <source>Can do</source>
        <translation>Puede</translation>
    </message>
    <message>
        <source>Change in Settings → AI agents</source>
        <translation>Cambiar en Ajustes → Agentes de IA</translation>
    </message>
    <message>
        <source>Choose a logo</source>
        <translation>Elige un logotipo</translation>
    </message>
    <message>
        <source>Choose image…</source>
        <translation>Elegir imagen…</translation>
    </message>
    <message>
        <source>Close books</source>
        <translation>Cerrar libros</translation>
    </message>
    <message>
        <source>Close the AI panel (Ctrl+J)</source>
        <translation>Cerrar el panel de IA (Ctrl+J)</translation>
    </message>
    <message>
        <source>Close the books through %@?</source>
        <translation>¿Cerrar los libros hasta el %@?</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Couldn’t close the books</source>
        <translation>No se pudieron cerrar los libros</translation>
    </message>
    <message>
        <source>Couldn’t save your answer</source>
        <translation>No se pudo guardar tu respuesta</translation>
    </message>
    <message>
        <source>Create workspace</source>
        <translation>Crear espacio de trabajo</translation>
    </message>
    <message>
        <source>Create workspace…</source>
        <translation>Crear espacio de trabajo…</translation>
    </message>
    <message>
        <source>Created “%@” for %@</source>
        <translation>Se creó «%@» para %@</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Cliente</translation>
    </message>
    <message>
        <source>Don’t allow</source>
        <translation>No permitir</translation>
    </message>
    <message>
        <source>Double-entry accounting that stays on this computer.</source>
        <translation>Contabilidad de partida doble que se queda en este ordenador.</translation>
    </message>
    <message>
        <source>Drag to resize · double-click to reset</source>
        <translation>Arrastra para cambiar el tamaño · doble clic para restablecer</translation>
    </message>
    <message>
        <source>Fiscal year starts</source>
        <translation>Inicio del ejercicio</translation>
    </message>
    <message>
        <source>Folded</source>
        <translation>Contraído</translation>
    </message>
    <message>
        <source>Freelancer</source>
        <translation>Autónomo</translation>
    </message>
    <message>
        <source>Hide %@</source>
        <translation>Ocultar %@</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Imágenes</translation>
    </message>
    <message>
        <source>It’s added to your workspace list. The agent can then work in it with the permissions you set in Settings → AI agents.</source>
        <translation>Se añade a tu lista de espacios de trabajo. El agente podrá trabajar en él con los permisos que fijes en Ajustes → Agentes de IA.</translation>
    </message>
    <message>
        <source>Kelvo books</source>
        <translation>Libros de Kelvo</translation>
    </message>
    <message>
        <source>Kelvo is locked</source>
        <translation>Kelvo está bloqueado</translation>
    </message>
    <message>
        <source>Kind of business</source>
        <translation>Tipo de negocio</translation>
    </message>
    <message>
        <source>Login password</source>
        <translation>Contraseña de inicio de sesión</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>Mover a la papelera</translation>
    </message>
    <message>
        <source>Move to Trash…</source>
        <translation>Mover a la papelera…</translation>
    </message>
    <message>
        <source>Move “%@” to the Trash?</source>
        <translation>¿Mover «%@» a la papelera?</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Names for the starter accounts and tax codes, and the default language for invoices. The app itself keeps its own language, and you can rename anything later.</source>
        <translation>Nombres de las cuentas y códigos de impuesto iniciales, e idioma predeterminado de las facturas. La app conserva su propio idioma y puedes renombrar todo más tarde.</translation>
    </message>
    <message>
        <source>Navigate</source>
        <translation>Navegar</translation>
    </message>
    <message>
        <source>New to bookkeeping?</source>
        <translation>¿Nuevo en contabilidad?</translation>
    </message>
    <message>
        <source>New workspace</source>
        <translation>Nuevo espacio de trabajo</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Ahora no</translation>
    </message>
    <message>
        <source>Not saved to disk</source>
        <translation>Sin guardar en el disco</translation>
    </message>
    <message>
        <source>Not saved · sample</source>
        <translation>Sin guardar · ejemplo</translation>
    </message>
    <message>
        <source>Not signed</source>
        <translation>Sin firmar</translation>
    </message>
    <message>
        <source>Nothing on or before that day can be added or changed until you reopen it in Settings. Months that are reconciled and paid are a good place to close.</source>
        <translation>No se podrá añadir ni cambiar nada en esa fecha o antes hasta que lo reabras en Ajustes. Los meses conciliados y pagados son un buen punto de cierre.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Open Workspace</source>
        <translation>Abrir espacio de trabajo</translation>
    </message>
    <message>
        <source>Opening %@…</source>
        <translation>Abriendo %@…</translation>
    </message>
    <message>
        <source>Products</source>
        <translation>Productos</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Programa</translation>
    </message>
    <message>
        <source>Rate (%)</source>
        <translation>Tasa (%)</translation>
    </message>
    <message>
        <source>Read “Double-entry in five minutes”</source>
        <translation>Leer «La partida doble en cinco minutos»</translation>
    </message>
    <message>
        <source>Record a %@ trade</source>
        <translation>Registrar una operación de %@</translation>
    </message>
    <message>
        <source>Remove from list</source>
        <translation>Quitar de la lista</translation>
    </message>
    <message>
        <source>Remove image</source>
        <translation>Quitar imagen</translation>
    </message>
    <message>
        <source>Reporting currency</source>
        <translation>Moneda de los informes</translation>
    </message>
    <message>
        <source>Reports, budgets and goals use the reporting currency; accounts can still hold others. Opening balances are dated the day before the books start. You’ll add your address and tax ID in the setup checklist.</source>
        <translation>Los informes, presupuestos y objetivos usan la moneda de los informes; las cuentas pueden tener otras. Los saldos iniciales llevan la fecha del día anterior al inicio de los libros. Añadirás tu dirección y tu NIF en la lista de configuración.</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Ejecutar</translation>
    </message>
    <message>
        <source>Sales tax</source>
        <translation>Impuesto sobre ventas</translation>
    </message>
    <message>
        <source>Sample books</source>
        <translation>Libros de ejemplo</translation>
    </message>
    <message>
        <source>Saved as</source>
        <translation>Se guarda como</translation>
    </message>
    <message>
        <source>Saved · %@</source>
        <translation>Guardado · %@</translation>
    </message>
    <message>
        <source>Saving…</source>
        <translation>Guardando…</translation>
    </message>
    <message>
        <source>Search and commands (Ctrl+K)</source>
        <translation>Búsqueda y comandos (Ctrl+K)</translation>
    </message>
    <message>
        <source>Search, run a command, or ask AI…</source>
        <translation>Busca, ejecuta un comando o pregunta a la IA…</translation>
    </message>
    <message>
        <source>Services</source>
        <translation>Servicios</translation>
    </message>
    <message>
        <source>Settings → Privacy &amp; security</source>
        <translation>Ajustes → Privacidad y seguridad</translation>
    </message>
    <message>
        <source>Show %@</source>
        <translation>Mostrar %@</translation>
    </message>
    <message>
        <source>Show in File Manager</source>
        <translation>Mostrar en el gestor de archivos</translation>
    </message>
    <message>
        <source>Signed by</source>
        <translation>Firmado por</translation>
    </message>
    <message>
        <source>Start small</source>
        <translation>Empezar con lo mínimo</translation>
    </message>
    <message>
        <source>Start your own</source>
        <translation>Empieza los tuyos</translation>
    </message>
    <message>
        <source>Starter chart</source>
        <translation>Plan de cuentas inicial</translation>
    </message>
    <message numerus="yes">
        <source>Starts with %ld accounts and no tax codes. Change any of them later in Chart of accounts.</source>
        <translation>
            <numerusform>Empieza con %ld cuenta y sin códigos de impuesto. Cámbiala más tarde en Plan de cuentas.</numerusform>
            <numerusform>Empieza con %ld cuentas y sin códigos de impuesto. Cámbialas más tarde en Plan de cuentas.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Starts with %ld accounts and the tax codes %@. Change any of them later.</source>
        <translation>
            <numerusform>Empieza con %ld cuenta y los códigos de impuesto %@. Cámbialos más tarde.</numerusform>
            <numerusform>Empieza con %ld cuentas y los códigos de impuesto %@. Cámbialos más tarde.</numerusform>
        </translation>
    </message>
    <message>
        <source>Switch workspace</source>
        <translation>Cambiar de espacio de trabajo</translation>
    </message>
    <message>
        <source>Tax on sales</source>
        <translation>Impuesto sobre las ventas</translation>
    </message>
    <message>
        <source>That password is wrong. Try again.</source>
        <translation>La contraseña no es correcta. Inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>That record is no longer in the books, so its editor was closed.</source>
        <translation>Ese registro ya no está en los libros, así que se cerró su editor.</translation>
    </message>
    <message>
        <source>The AI chat isn’t available in this version yet, so the question wasn’t sent.</source>
        <translation>El chat de IA aún no está disponible en esta versión, así que la pregunta no se envió.</translation>
    </message>
    <message>
        <source>The AI chat isn’t available in this version yet.</source>
        <translation>El chat de IA aún no está disponible en esta versión.</translation>
    </message>
    <message>
        <source>The file goes to the Trash. You can still put it back from your file manager until you empty the Trash. Agents can never delete workspaces.</source>
        <translation>El archivo va a la papelera. Puedes recuperarlo desde el gestor de archivos hasta que la vacíes. Los agentes nunca pueden eliminar espacios de trabajo.</translation>
    </message>
    <message>
        <source>This editor isn’t available in this version yet.</source>
        <translation>Este editor aún no está disponible en esta versión.</translation>
    </message>
    <message>
        <source>This screen isn’t available in this version yet.</source>
        <translation>Esta pantalla aún no está disponible en esta versión.</translation>
    </message>
    <message>
        <source>This version can’t check your password yet, so it can’t unlock.</source>
        <translation>Esta versión aún no puede comprobar tu contraseña, así que no puede desbloquear.</translation>
    </message>
    <message>
        <source>Type %@ to confirm</source>
        <translation>Escribe %@ para confirmar</translation>
    </message>
    <message>
        <source>Type the password you use to log in to this computer.</source>
        <translation>Escribe la contraseña con la que inicias sesión en este ordenador.</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Desbloquear</translation>
    </message>
    <message>
        <source>VAT · GST</source>
        <translation>IVA · GST</translation>
    </message>
    <message>
        <source>Vendor</source>
        <translation>Proveedor</translation>
    </message>
    <message>
        <source>Welcome to Kelvo</source>
        <translation>Te damos la bienvenida a Kelvo</translation>
    </message>
    <message>
        <source>What Settings → AI agents allows, in every workspace in your list</source>
        <translation>Lo que permite Ajustes → Agentes de IA, en todos los espacios de trabajo de tu lista</translation>
    </message>
    <message>
        <source>What Settings → AI agents allows, in the workspace open in Kelvo</source>
        <translation>Lo que permite Ajustes → Agentes de IA, en el espacio de trabajo abierto en Kelvo</translation>
    </message>
    <message>
        <source>Workspaces</source>
        <translation>Espacios de trabajo</translation>
    </message>
    <message>
        <source>Your books are stored on this computer only</source>
        <translation>Tus libros se guardan solo en este ordenador</translation>
    </message>
    <message>
        <source>You’re asked once for each program. If another program uses the same name, Kelvo asks again.</source>
        <translation>Se te pregunta una vez por programa. Si otro programa usa el mismo nombre, Kelvo vuelve a preguntar.</translation>
    </message>
    <message>
        <source>e.g. Harbor &amp; Pine Studio</source>
        <translation>p. ej., Harbor &amp; Pine Studio</translation>
    </message>
    <message>
        <source>“%@” isn’t available in this version yet.</source>
        <translation>«%@» aún no está disponible en esta versión.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Transaction</source>
        <translation>Transacción</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Cuenta</translation>
    </message>
    <message>
        <source>Money account</source>
        <translation>Cuenta de dinero</translation>
    </message>
    <message>
        <source>Rename group</source>
        <translation>Renombrar grupo</translation>
    </message>
    <message>
        <source>Recurring item</source>
        <translation>Elemento recurrente</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Contacto</translation>
    </message>
    <message>
        <source>Tax code</source>
        <translation>Código de impuesto</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Documento</translation>
    </message>
    <message>
        <source>Record payment</source>
        <translation>Registrar pago</translation>
    </message>
    <message>
        <source>Record refund</source>
        <translation>Registrar reembolso</translation>
    </message>
    <message>
        <source>Record tax payment</source>
        <translation>Registrar pago de impuestos</translation>
    </message>
    <message>
        <source>Record tax refund</source>
        <translation>Registrar devolución de impuestos</translation>
    </message>
    <message>
        <source>Mark as filed</source>
        <translation>Marcar como presentada</translation>
    </message>
    <message>
        <source>Scenario change</source>
        <translation>Cambio de escenario</translation>
    </message>
    <message>
        <source>Budget</source>
        <translation>Presupuesto</translation>
    </message>
    <message>
        <source>Goal</source>
        <translation>Objetivo</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Import bank statement</source>
        <translation>Importar extracto bancario</translation>
    </message>
    <message>
        <source>Setup proposal</source>
        <translation>Propuesta de configuración</translation>
    </message>
    <message>
        <source>Customer statement</source>
        <translation>Extracto de cliente</translation>
    </message>
    <message>
        <source>Holding</source>
        <translation>Posición</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renombrar</translation>
    </message>
    <message>
        <source>Trade</source>
        <translation>Operación</translation>
    </message>
    <message>
        <source>Update prices</source>
        <translation>Actualizar precios</translation>
    </message>
    <message>
        <source>Import trades</source>
        <translation>Importar operaciones</translation>
    </message>
    <message>
        <source>Void entry</source>
        <translation>Anular asiento</translation>
    </message>
    <message>
        <source>AI provider</source>
        <translation>Proveedor de IA</translation>
    </message>
    <message>
        <source>Pending changes</source>
        <translation>Cambios pendientes</translation>
    </message>
    <message>
        <source>Company value</source>
        <translation>Valor de la empresa</translation>
    </message>
    <message>
        <source>Investment settings</source>
        <translation>Ajustes de inversión</translation>
    </message>
    <message>
        <source>Agency, studio, consulting</source>
        <translation>Agencia, estudio, consultoría</translation>
    </message>
    <message>
        <source>Shop, e-commerce, wholesale</source>
        <translation>Tienda, comercio electrónico, mayorista</translation>
    </message>
    <message>
        <source>One person, client work</source>
        <translation>Una persona, trabajo para clientes</translation>
    </message>
    <message>
        <source>Only what Kelvo needs to work; add the rest as you go</source>
        <translation>Solo lo que Kelvo necesita; añade el resto sobre la marcha</translation>
    </message>
    <message>
        <source>No tax</source>
        <translation>Sin impuesto</translation>
    </message>
    <message>
        <source>e.g. 8.25</source>
        <translation>p. ej., 8,25</translation>
    </message>
    <message>
        <source>e.g. 11</source>
        <translation>p. ej., 11</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Acciones</translation>
    </message>
    <message>
        <source>Go to</source>
        <translation>Ir a</translation>
    </message>
    <message>
        <source>Accounts &amp; contacts</source>
        <translation>Cuentas y contactos</translation>
    </message>
    <message>
        <source>Invoices &amp; bills</source>
        <translation>Facturas y facturas de proveedores</translation>
    </message>
    <message>
        <source>Entries</source>
        <translation>Asientos</translation>
    </message>
    <message>
        <source>New transaction</source>
        <translation>Nueva transacción</translation>
    </message>
    <message>
        <source>New invoice</source>
        <translation>Nueva factura</translation>
    </message>
    <message>
        <source>New bill</source>
        <translation>Nueva factura de proveedor</translation>
    </message>
    <message>
        <source>New recurring item</source>
        <translation>Nuevo elemento recurrente</translation>
    </message>
    <message>
        <source>New account</source>
        <translation>Nueva cuenta</translation>
    </message>
    <message>
        <source>New contact</source>
        <translation>Nuevo contacto</translation>
    </message>
    <message>
        <source>Create due drafts</source>
        <translation>Crear borradores pendientes</translation>
    </message>
    <message>
        <source>Import bank statement…</source>
        <translation>Importar extracto bancario…</translation>
    </message>
    <message>
        <source>New holding</source>
        <translation>Nueva posición</translation>
    </message>
    <message>
        <source>Record trade</source>
        <translation>Registrar operación</translation>
    </message>
    <message>
        <source>Import trades from a broker…</source>
        <translation>Importar operaciones de un bróker…</translation>
    </message>
    <message>
        <source>Back up now</source>
        <translation>Hacer copia ahora</translation>
    </message>
    <message>
        <source>Export a copy…</source>
        <translation>Exportar una copia…</translation>
    </message>
    <message>
        <source>Start my books</source>
        <translation>Empezar mis libros</translation>
    </message>
    <message>
        <source>Name your business, pick a chart of accounts and your currency. About two minutes.</source>
        <translation>Pon nombre a tu negocio, elige un plan de cuentas y tu moneda. Unos dos minutos.</translation>
    </message>
    <message>
        <source>Explore the sample</source>
        <translation>Explorar el ejemplo</translation>
    </message>
    <message>
        <source>Kelvo Studio, a design studio with two years of books. Nothing you do there touches your own.</source>
        <translation>Kelvo Studio, un estudio de diseño con dos años de libros. Nada de lo que hagas ahí toca los tuyos.</translation>
    </message>
    <message>
        <source>Open a file…</source>
        <translation>Abrir un archivo…</translation>
    </message>
    <message>
        <source>A .kelvo file from a backup, your accountant, or another computer.</source>
        <translation>Un archivo .kelvo de una copia de seguridad, de tu gestor o de otro ordenador.</translation>
    </message>
    <message>
        <source>New workspace…</source>
        <translation>Nuevo espacio de trabajo…</translation>
    </message>
    <message>
        <source>Open…</source>
        <translation>Abrir…</translation>
    </message>
    <message>
        <source>Open sample books</source>
        <translation>Abrir libros de ejemplo</translation>
    </message>
    <message>
        <source>Business profile…</source>
        <translation>Perfil de la empresa…</translation>
    </message>
    <message>
        <source>No results for “%@”</source>
        <translation>No hay resultados para «%@»</translation>
    </message>
    <message>
        <source>Clear search</source>
        <translation>Borrar búsqueda</translation>
    </message>
    <message>
        <source>SUGGESTED</source>
        <translation>SUGERIDOS</translation>
    </message>
    <message>
        <source>No group</source>
        <translation>Sin grupo</translation>
    </message>
    <message>
        <source>Find or create a group</source>
        <translation>Buscar o crear un grupo</translation>
    </message>
    <message>
        <source>Create group “%@”</source>
        <translation>Crear el grupo «%@»</translation>
    </message>
    <message>
        <source>No groups for this type yet. Type a name to create one.</source>
        <translation>Aún no hay grupos para este tipo. Escribe un nombre para crear uno.</translation>
    </message>
    <message>
        <source>Only groups for this account’s type are listed.</source>
        <translation>Solo se muestran los grupos del tipo de esta cuenta.</translation>
    </message>
    <message>
        <source>Your password couldn’t be checked: %@</source>
        <translation>No se pudo comprobar tu contraseña: %@</translation>
    </message>
    <message>
        <source>Discount</source>
        <translation>Descuento</translation>
    </message>
    <message>
        <source>Term %ld of %ld</source>
        <translation>Plazo %ld de %ld</translation>
    </message>
    <message>
        <source>%@ holds %@</source>
        <translation>%@ tiene %@</translation>
    </message>
    <message>
        <source>%@ in %@</source>
        <translation>%@ en %@</translation>
    </message>
    <message>
        <source>%@ in %@ [an amount in a month]</source>
        <translation>%@ en %@</translation>
    </message>
    <message>
        <source>%@ isn’t linked to any bill</source>
        <translation>%@ no está vinculado a ninguna factura de proveedor</translation>
    </message>
    <message>
        <source>%@ isn’t linked to any invoice</source>
        <translation>%@ no está vinculado a ninguna factura</translation>
    </message>
    <message>
        <source>%@ statement showed %@ · reconciled</source>
        <translation>El extracto del %@ mostraba %@ · conciliado</translation>
    </message>
    <message>
        <source>%@, so it stays.</source>
        <translation>%@, así que se queda.</translation>
    </message>
    <message numerus="yes">
        <source>%ld accounts match “%@” in their name, code or group.</source>
        <translation>
            <numerusform>%ld cuenta coincide con «%@» en su nombre, código o grupo.</numerusform>
            <numerusform>%ld cuentas coinciden con «%@» en su nombre, código o grupo.</numerusform>
        </translation>
    </message>
    <message>
        <source>%ld archived hidden</source>
        <translation>%ld archivadas ocultas</translation>
    </message>
    <message numerus="yes">
        <source>%ld characters</source>
        <translation>
            <numerusform>%ld carácter</numerusform>
            <numerusform>%ld caracteres</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld entries</source>
        <translation>
            <numerusform>%ld asiento</numerusform>
            <numerusform>%ld asientos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld entries use it, so the kind stays %@.</source>
        <translation>
            <numerusform>%ld asiento la usa, así que el tipo sigue siendo %@.</numerusform>
            <numerusform>%ld asientos la usan, así que el tipo sigue siendo %@.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld groups</source>
        <translation>
            <numerusform>%ld grupo</numerusform>
            <numerusform>%ld grupos</numerusform>
        </translation>
    </message>
    <message>
        <source>%ld of %ld shown</source>
        <translation>%ld de %ld mostradas</translation>
    </message>
    <message>
        <source>+ %ld archived</source>
        <translation>+ %ld archivadas</translation>
    </message>
    <message>
        <source>6150</source>
        <translation>6150</translation>
    </message>
    <message>
        <source>A bank, cash or card account shows on Banking and can be reconciled.</source>
        <translation>Una cuenta bancaria, de efectivo o de tarjeta aparece en Bancos y se puede conciliar.</translation>
    </message>
    <message>
        <source>Accounts in five types, grouped the way most businesses report. Rename, add or archive accounts as you go; balances fill in as you record transactions, invoices and bills.</source>
        <translation>Cuentas de cinco tipos, agrupadas como informan la mayoría de las empresas. Cambia el nombre, añade o archiva cuentas sobre la marcha; los saldos se completan a medida que registras movimientos, facturas y facturas de proveedores.</translation>
    </message>
    <message>
        <source>Add account</source>
        <translation>Añadir cuenta</translation>
    </message>
    <message>
        <source>Add account here</source>
        <translation>Añadir cuenta aquí</translation>
    </message>
    <message>
        <source>Add another bank account to free it.</source>
        <translation>Añade otra cuenta bancaria para liberarla.</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todas</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>Archivar</translation>
    </message>
    <message>
        <source>Archive %@?</source>
        <translation>¿Archivar %@?</translation>
    </message>
    <message>
        <source>Archived</source>
        <translation>Archivada</translation>
    </message>
    <message>
        <source>Archived accounts are searched too when Show archived is on.</source>
        <translation>También se buscan las cuentas archivadas cuando «Mostrar archivadas» está activado.</translation>
    </message>
    <message>
        <source>Archived accounts are searched too.</source>
        <translation>También se buscan las cuentas archivadas.</translation>
    </message>
    <message>
        <source>Archived · hidden from lists and pickers. Nothing new can post here.</source>
        <translation>Archivada · oculta en listas y selectores. Aquí no se puede registrar nada nuevo.</translation>
    </message>
    <message>
        <source>Archive…</source>
        <translation>Archivar…</translation>
    </message>
    <message>
        <source>Asset</source>
        <translation>Activo</translation>
    </message>
    <message>
        <source>Assets = Liabilities + Equity + Income − expenses</source>
        <translation>Activos = Pasivos + Patrimonio + Ingresos − gastos</translation>
    </message>
    <message>
        <source>Assets don’t equal Liabilities + Equity + Income − expenses. A posted entry doesn’t balance.</source>
        <translation>Los activos no igualan Pasivos + Patrimonio + Ingresos − gastos. Un asiento registrado no cuadra.</translation>
    </message>
    <message>
        <source>Balanced</source>
        <translation>Cuadrado</translation>
    </message>
    <message>
        <source>Bank [kind]</source>
        <translation>Banco</translation>
    </message>
    <message>
        <source>Bank account</source>
        <translation>Cuenta bancaria</translation>
    </message>
    <message>
        <source>Bank, cash and card accounts are assets or liabilities: choose Asset or Liability to mark one.</source>
        <translation>Las cuentas bancarias, de efectivo y de tarjeta son activos o pasivos: elige Activo o Pasivo para marcar una.</translation>
    </message>
    <message>
        <source>Bills post what you owe suppliers to this account.</source>
        <translation>Las facturas de proveedores registran en esta cuenta lo que debes a los proveedores.</translation>
    </message>
    <message>
        <source>Card</source>
        <translation>Tarjeta</translation>
    </message>
    <message>
        <source>Card [kind]</source>
        <translation>Tarjeta</translation>
    </message>
    <message>
        <source>Cash [kind]</source>
        <translation>Efectivo</translation>
    </message>
    <message>
        <source>Cash account</source>
        <translation>Cuenta de efectivo</translation>
    </message>
    <message>
        <source>Choose another account for this job in its account form first.</source>
        <translation>Primero elige otra cuenta para esta función en su formulario.</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>Copy code</source>
        <translation>Copiar código</translation>
    </message>
    <message>
        <source>Couldn’t delete the account</source>
        <translation>No se pudo eliminar la cuenta</translation>
    </message>
    <message>
        <source>Couldn’t remove the group</source>
        <translation>No se pudo quitar el grupo</translation>
    </message>
    <message>
        <source>Couldn’t save the account</source>
        <translation>No se pudo guardar la cuenta</translation>
    </message>
    <message>
        <source>Credit</source>
        <translation>Haber</translation>
    </message>
    <message>
        <source>Currencies</source>
        <translation>Monedas</translation>
    </message>
    <message>
        <source>Debit</source>
        <translation>Debe</translation>
    </message>
    <message>
        <source>Delete %@?</source>
        <translation>¿Eliminar %@?</translation>
    </message>
    <message>
        <source>Delete account</source>
        <translation>Eliminar cuenta</translation>
    </message>
    <message>
        <source>Delete…</source>
        <translation>Eliminar…</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Descartar</translation>
    </message>
    <message>
        <source>Doesn’t match open bills</source>
        <translation>No coincide con las facturas de proveedor abiertas</translation>
    </message>
    <message>
        <source>Doesn’t match open invoices</source>
        <translation>No coincide con las facturas abiertas</translation>
    </message>
    <message>
        <source>Earlier years</source>
        <translation>Años anteriores</translation>
    </message>
    <message>
        <source>Earned in %@</source>
        <translation>Ingresado en %@</translation>
    </message>
    <message>
        <source>Earned since %@</source>
        <translation>Ingresado desde %@</translation>
    </message>
    <message>
        <source>Earnings from earlier years · not posted</source>
        <translation>Resultados de años anteriores · sin registrar</translation>
    </message>
    <message>
        <source>Edit account</source>
        <translation>Editar cuenta</translation>
    </message>
    <message>
        <source>Exchange gains and losses</source>
        <translation>Diferencias de cambio</translation>
    </message>
    <message>
        <source>Expense</source>
        <translation>Gasto</translation>
    </message>
    <message>
        <source>Gains and losses from exchange rates are booked here.</source>
        <translation>Aquí se registran las ganancias y pérdidas por tipo de cambio.</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Grupo</translation>
    </message>
    <message>
        <source>Group actions</source>
        <translation>Acciones del grupo</translation>
    </message>
    <message>
        <source>Hide unused</source>
        <translation>Ocultar sin uso</translation>
    </message>
    <message>
        <source>Income − expenses</source>
        <translation>Ingresos − gastos</translation>
    </message>
    <message>
        <source>Invoices post what customers owe to this account.</source>
        <translation>Las facturas registran en esta cuenta lo que te deben los clientes.</translation>
    </message>
    <message>
        <source>It appears in your chart, pickers and reports.</source>
        <translation>Aparece en tu plan de cuentas, selectores e informes.</translation>
    </message>
    <message>
        <source>It has no entries, so nothing else changes. You can undo this from Activity.</source>
        <translation>No tiene asientos, así que nada más cambia. Puedes deshacerlo desde Actividad.</translation>
    </message>
    <message>
        <source>It has no entries.</source>
        <translation>No tiene asientos.</translation>
    </message>
    <message>
        <source>It leaves lists and pickers, and nothing new can post to it. Its history stays in the books and every report, and Restore brings it back.</source>
        <translation>Sale de las listas y selectores, y no se puede registrar nada nuevo en ella. Su historial se queda en los libros y en cada informe, y Restaurar la recupera.</translation>
    </message>
    <message numerus="yes">
        <source>Its %ld accounts stay and move out of the group. Nothing in the books changes.</source>
        <translation>
            <numerusform>Su cuenta se queda y sale del grupo. Nada cambia en los libros.</numerusform>
            <numerusform>Sus %ld cuentas se quedan y salen del grupo. Nada cambia en los libros.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Its %ld entries and %@ still count in %@ and every report.</source>
        <translation>
            <numerusform>Su asiento y %2$@ siguen contando en %3$@ y en cada informe.</numerusform>
            <numerusform>Sus %ld asientos y %@ siguen contando en %@ y en cada informe.</numerusform>
        </translation>
    </message>
    <message>
        <source>Its account stays and moves out of the group. Nothing in the books changes.</source>
        <translation>Su cuenta se queda y sale del grupo. Nada cambia en los libros.</translation>
    </message>
    <message>
        <source>Its balance of %@ still counts in the totals.</source>
        <translation>Su saldo de %@ sigue contando en los totales.</translation>
    </message>
    <message>
        <source>Its entry and %@ still count in %@ and every report.</source>
        <translation>Su asiento y %@ siguen contando en %@ y en cada informe.</translation>
    </message>
    <message>
        <source>It’s your only bank account, so Banking and transactions need it.</source>
        <translation>Es tu única cuenta bancaria, así que Bancos y los movimientos la necesitan.</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Last entry</source>
        <translation>Último asiento</translation>
    </message>
    <message>
        <source>Last reconciled</source>
        <translation>Última conciliación</translation>
    </message>
    <message>
        <source>Learn the chart</source>
        <translation>Conocer el plan</translation>
    </message>
    <message>
        <source>Liability</source>
        <translation>Pasivo</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Lista</translation>
    </message>
    <message>
        <source>Locked while it does this job.</source>
        <translation>Bloqueado mientras cumple esta función.</translation>
    </message>
    <message>
        <source>Matches</source>
        <translation>Coincidencias</translation>
    </message>
    <message>
        <source>Merge into…</source>
        <translation>Fusionar con…</translation>
    </message>
    <message>
        <source>Most accounts use one. A multi-currency wallet can hold several.</source>
        <translation>La mayoría de las cuentas usa una. Una cartera multidivisa puede tener varias.</translation>
    </message>
    <message>
        <source>Name it to add it</source>
        <translation>Ponle nombre para añadirla</translation>
    </message>
    <message>
        <source>Name, code and group were searched.</source>
        <translation>Se buscó en nombre, código y grupo.</translation>
    </message>
    <message>
        <source>Never reconciled</source>
        <translation>Nunca conciliada</translation>
    </message>
    <message>
        <source>New account in %@</source>
        <translation>Nueva cuenta en %@</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Next free</source>
        <translation>Siguiente libre</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>No entries use this account yet, so it can be deleted.</source>
        <translation>Ningún asiento usa esta cuenta todavía, así que se puede eliminar.</translation>
    </message>
    <message>
        <source>No entries yet</source>
        <translation>Aún no hay asientos</translation>
    </message>
    <message>
        <source>Nobody has used this account yet, so it can be deleted from the … menu.</source>
        <translation>Nadie ha usado esta cuenta todavía, así que se puede eliminar desde el menú ….</translation>
    </message>
    <message>
        <source>Nobody has used this account yet. It does a job for the app, so it stays.</source>
        <translation>Nadie ha usado esta cuenta todavía. Cumple una función para la aplicación, así que se queda.</translation>
    </message>
    <message>
        <source>None set: it posts in %@, the books’ currency.</source>
        <translation>Ninguna definida: registra en %@, la moneda de los libros.</translation>
    </message>
    <message>
        <source>Normal balance</source>
        <translation>Saldo normal</translation>
    </message>
    <message>
        <source>Not yet</source>
        <translation>Todavía no</translation>
    </message>
    <message>
        <source>Nothing is posted yet, so every account is unused.</source>
        <translation>Aún no hay nada registrado, así que todas las cuentas están sin usar.</translation>
    </message>
    <message>
        <source>Nothing to show</source>
        <translation>Nada que mostrar</translation>
    </message>
    <message>
        <source>Off by %@</source>
        <translation>Descuadre de %@</translation>
    </message>
    <message>
        <source>Only bank account</source>
        <translation>Única cuenta bancaria</translation>
    </message>
    <message>
        <source>Open in ledger</source>
        <translation>Abrir en el mayor</translation>
    </message>
    <message>
        <source>Pick one, or type a name to create it.</source>
        <translation>Elige uno o escribe un nombre para crearlo.</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>Profit of earlier fiscal years. Income and expenses restart at each fiscal year, so this line keeps the books balanced. Nothing is posted.</source>
        <translation>Beneficio de ejercicios anteriores. Ingresos y gastos empiezan de nuevo cada ejercicio, así que esta línea mantiene los libros cuadrados. No se registra nada.</translation>
    </message>
    <message>
        <source>Reconcile</source>
        <translation>Conciliar</translation>
    </message>
    <message>
        <source>Remove group</source>
        <translation>Quitar grupo</translation>
    </message>
    <message>
        <source>Remove group…</source>
        <translation>Quitar grupo…</translation>
    </message>
    <message>
        <source>Remove the group “%@”?</source>
        <translation>¿Quitar el grupo «%@»?</translation>
    </message>
    <message>
        <source>Rename group…</source>
        <translation>Renombrar grupo…</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>Role</source>
        <translation>Función</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Search name, code or group</source>
        <translation>Buscar nombre, código o grupo</translation>
    </message>
    <message>
        <source>Searching names, codes and group names</source>
        <translation>Buscando en nombres, códigos y nombres de grupo</translation>
    </message>
    <message>
        <source>Show archived</source>
        <translation>Mostrar archivadas</translation>
    </message>
    <message>
        <source>Show archived accounts</source>
        <translation>Mostrar cuentas archivadas</translation>
    </message>
    <message>
        <source>Shows on Banking and can be reconciled.</source>
        <translation>Aparece en Bancos y se puede conciliar.</translation>
    </message>
    <message>
        <source>Spent in %@</source>
        <translation>Gastado en %@</translation>
    </message>
    <message>
        <source>Spent since %@</source>
        <translation>Gastado desde %@</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Used by</source>
        <translation>Usada por</translation>
    </message>
    <message>
        <source>Used by bills</source>
        <translation>Usada por las facturas de proveedor</translation>
    </message>
    <message>
        <source>Used by invoices</source>
        <translation>Usada por las facturas</translation>
    </message>
    <message>
        <source>You can rename it, but it can’t be deleted, archived or changed to another type while it does this job.</source>
        <translation>Puedes cambiarle el nombre, pero no se puede eliminar, archivar ni cambiar de tipo mientras cumpla esta función.</translation>
    </message>
    <message>
        <source>Your starter chart</source>
        <translation>Tu plan de cuentas inicial</translation>
    </message>
    <message>
        <source>e.g. Software subscriptions</source>
        <translation>p. ej., Suscripciones de software</translation>
    </message>
    <message>
        <source>from the group’s menu</source>
        <translation>desde el menú del grupo</translation>
    </message>
    <message>
        <source>group name matches</source>
        <translation>el nombre del grupo coincide</translation>
    </message>
    <message>
        <source>in credit</source>
        <translation>a favor</translation>
    </message>
    <message>
        <source>last %@</source>
        <translation>el último %@</translation>
    </message>
    <message>
        <source>no entries</source>
        <translation>sin asientos</translation>
    </message>
    <message>
        <source>nothing since %@</source>
        <translation>nada desde %@</translation>
    </message>
    <message>
        <source>one entry</source>
        <translation>un asiento</translation>
    </message>
    <message>
        <source>owed</source>
        <translation>adeudado</translation>
    </message>
    <message>
        <source>shown while open</source>
        <translation>visible mientras está abierta</translation>
    </message>
    <message>
        <source>Every account here is unused. Turn off Hide unused to see them.</source>
        <translation>Todas las cuentas de aquí están sin usar. Desactiva «Ocultar sin uso» para verlas.</translation>
    </message>
    <message>
        <source>%@ already exists in %@.</source>
        <translation>%@ ya existe en %@.</translation>
    </message>
    <message>
        <source>%@ goes away and its accounts keep their codes, names and history. Nothing in the books changes.</source>
        <translation>%@ desaparece y sus cuentas conservan códigos, nombres e historial. Nada cambia en los libros.</translation>
    </message>
    <message numerus="yes">
        <source>%ld accounts in %@</source>
        <translation>
            <numerusform>%ld cuenta en %@</numerusform>
            <numerusform>%ld cuentas en %@</numerusform>
        </translation>
    </message>
    <message>
        <source>Choose a group</source>
        <translation>Elige un grupo</translation>
    </message>
    <message>
        <source>Couldn’t merge the groups</source>
        <translation>No se pudieron fusionar los grupos</translation>
    </message>
    <message>
        <source>Couldn’t rename the group</source>
        <translation>No se pudo cambiar el nombre del grupo</translation>
    </message>
    <message>
        <source>Into</source>
        <translation>En</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Fusionar</translation>
    </message>
    <message>
        <source>Merge %@ into…</source>
        <translation>Fusionar %@ con…</translation>
    </message>
    <message>
        <source>Merge into %@</source>
        <translation>Fusionar con %@</translation>
    </message>
    <message>
        <source>Nothing in the books changes.</source>
        <translation>Nada cambia en los libros.</translation>
    </message>
    <message>
        <source>Only groups in %@ are listed.</source>
        <translation>Solo se muestran los grupos de %@.</translation>
    </message>
    <message numerus="yes">
        <source>Renames it on all %ld accounts.</source>
        <translation>
            <numerusform>Le cambia el nombre en su cuenta.</numerusform>
            <numerusform>Le cambia el nombre en las %ld cuentas.</numerusform>
        </translation>
    </message>
    <message>
        <source>Renames it on its account.</source>
        <translation>Le cambia el nombre en su cuenta.</translation>
    </message>
    <message>
        <source>There is no other group in %@ to merge into. Rename it to create one.</source>
        <translation>No hay otro grupo en %@ con el que fusionar. Cámbiale el nombre para crear uno.</translation>
    </message>
    <message>
        <source>Draft</source>
        <translation>Borrador</translation>
    </message>
    <message numerus="yes">
        <source>%ld pages</source>
        <translation>
            <numerusform>%ld página</numerusform>
            <numerusform>%ld páginas</numerusform>
        </translation>
    </message>
    <message>
        <source>Full invoice</source>
        <translation>Factura completa</translation>
    </message>
    <message>
        <source>Payment request · term %ld of %ld</source>
        <translation>Solicitud de pago · plazo %ld de %ld</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Ajustar</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation>Exportar PDF</translation>
    </message>
    <message>
        <source>Not in the books any more</source>
        <translation>Ya no está en los libros</translation>
    </message>
    <message>
        <source>This document was deleted or undone.</source>
        <translation>Este documento se eliminó o se deshizo.</translation>
    </message>
    <message>
        <source>Couldn’t make the preview</source>
        <translation>No se pudo crear la vista previa</translation>
    </message>
    <message>
        <source>Try Export PDF instead.</source>
        <translation>Prueba Exportar PDF.</translation>
    </message>
    <message>
        <source>Couldn’t export</source>
        <translation>No se pudo exportar</translation>
    </message>
    <message>
        <source>Password-protect the PDF</source>
        <translation>Proteger el PDF con contraseña</translation>
    </message>
    <message>
        <source>It opens only with the password. Send the password separately, by message or a call.</source>
        <translation>Solo se abre con la contraseña. Envía la contraseña por separado, en un mensaje o una llamada.</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>Suggest</source>
        <translation>Sugerir</translation>
    </message>
    <message>
        <source>Use at least 6 characters.</source>
        <translation>Usa al menos 6 caracteres.</translation>
    </message>
    <message>
        <source>Use at least 6 characters for the password, or untick Password-protect the PDF.</source>
        <translation>Usa al menos 6 caracteres para la contraseña o desmarca Proteger el PDF con contraseña.</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>Exactly what the PDF looks like</source>
        <translation>Exactamente como se verá el PDF</translation>
    </message>
    <message>
        <source>Fit the page, or show it at 100%</source>
        <translation>Ajustar la página o verla al 100 %</translation>
    </message>
    <message numerus="yes">
        <source>%ld bills are still open (%@) on %@.</source>
        <translation>
            <numerusform>%ld factura de proveedor sigue abierta (%@) en %@.</numerusform>
            <numerusform>%ld facturas de proveedor siguen abiertas (%@) en %@.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld invoices are still open (%@) on %@.</source>
        <translation>
            <numerusform>%ld factura sigue abierta (%@) en %@.</numerusform>
            <numerusform>%ld facturas siguen abiertas (%@) en %@.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 bill is still open (%@) on %@.</source>
        <translation>1 factura de proveedor sigue abierta (%@) en %@.</translation>
    </message>
    <message>
        <source>1 invoice is still open (%@) on %@.</source>
        <translation>1 factura sigue abierta (%@) en %@.</translation>
    </message>
    <message>
        <source>Bills already issued keep settling on %@: their payments, refunds and credit notes clear the account they were issued to.</source>
        <translation>Las facturas de proveedor ya emitidas siguen liquidándose en %@: sus pagos, reembolsos y notas de crédito saldan la cuenta en la que se emitieron.</translation>
    </message>
    <message>
        <source>Choose account</source>
        <translation>Elige una cuenta</translation>
    </message>
    <message>
        <source>Couldn’t switch the account</source>
        <translation>No se pudo cambiar la cuenta</translation>
    </message>
    <message>
        <source>From now on, every new bill posts what you owe to %@.</source>
        <translation>A partir de ahora, cada nueva factura de proveedor registra lo que debes en %@.</translation>
    </message>
    <message>
        <source>From now on, every new invoice posts what the customer owes to %@.</source>
        <translation>A partir de ahora, cada nueva factura registra lo que debe el cliente en %@.</translation>
    </message>
    <message>
        <source>From now on, gains and losses from exchange rates are booked to %@.</source>
        <translation>A partir de ahora, las diferencias de cambio se registran en %@.</translation>
    </message>
    <message>
        <source>Hand this job to</source>
        <translation>Pasar esta función a</translation>
    </message>
    <message>
        <source>Invoices already issued keep settling on %@: their payments, refunds and credit notes clear the account they were issued to.</source>
        <translation>Las facturas ya emitidas siguen liquidándose en %@: sus pagos, reembolsos y notas de crédito saldan la cuenta en la que se emitieron.</translation>
    </message>
    <message>
        <source>No other account can do this job yet: add one of the same type first.</source>
        <translation>Ninguna otra cuenta puede cumplir esta función todavía: añade primero una del mismo tipo.</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Ahora</translation>
    </message>
    <message>
        <source>Past entries don’t move: %@ keeps its %@ and its history.</source>
        <translation>Los asientos anteriores no se mueven: %@ conserva sus %@ y su historial.</translation>
    </message>
    <message>
        <source>Switch…</source>
        <translation>Cambiar…</translation>
    </message>
    <message>
        <source>They are paid off there, so both accounts hold some for a while; the Aging report and the check in the panel add them up.</source>
        <translation>Se pagan allí, así que ambas cuentas tienen saldo durante un tiempo; la antigüedad de saldos y la comprobación del panel los suman.</translation>
    </message>
    <message>
        <source>Use %@</source>
        <translation>Usar %@</translation>
    </message>
    <message>
        <source>Use %@ for bills</source>
        <translation>Usar %@ para facturas de proveedor</translation>
    </message>
    <message>
        <source>Use %@ for bills?</source>
        <translation>¿Usar %@ para facturas de proveedor?</translation>
    </message>
    <message>
        <source>Use %@ for exchange gains and losses?</source>
        <translation>¿Usar %@ para las diferencias de cambio?</translation>
    </message>
    <message>
        <source>Use %@ for invoices</source>
        <translation>Usar %@ para facturas</translation>
    </message>
    <message>
        <source>Use %@ for invoices?</source>
        <translation>¿Usar %@ para facturas?</translation>
    </message>
    <message>
        <source>You can switch back here any time.</source>
        <translation>Puedes volver a cambiarlo aquí cuando quieras.</translation>
    </message>
    <message>
        <source>Kelvo is trying to %@.</source>
        <translation>Kelvo intenta %@.</translation>
    </message>
    <message>
        <source>Type your login password to allow this.</source>
        <translation>Escribe tu contraseña de inicio de sesión para permitirlo.</translation>
    </message>
    <message>
        <source>%@ · no rate</source>
        <translation>%@ · sin tipo de cambio</translation>
    </message>
    <message>
        <source>Balances</source>
        <translation>Saldos</translation>
    </message>
    <message>
        <source>Recent activity</source>
        <translation>Actividad reciente</translation>
    </message>
    <message>
        <source>in %@</source>
        <translation>en %@</translation>
    </message>
    <message>
        <source>rate</source>
        <translation>tipo</translation>
    </message>
    <message>
        <source>%@ fixes the separators for all its invoices, so this %@ invoice is written %@, not %@.</source>
        <translation>%@ fija los separadores de todas sus facturas, así que esta factura en %@ se escribe %@, no %@.</translation>
    </message>
    <message>
        <source>This invoice is in %@ and %@, so amounts are written %@.</source>
        <translation>Esta factura está en %@ y %@, así que los importes se escriben %@.</translation>
    </message>
    <message>
        <source>Your books stay in %@ (%@).</source>
        <translation>Tus libros siguen en %@ (%@).</translation>
    </message>
    <message>
        <source>How amounts are written on this invoice</source>
        <translation>Cómo se escriben los importes en esta factura</translation>
    </message>
    <message>
        <source>%@ on %@</source>
        <translation>%@ sobre %@</translation>
    </message>
    <message>
        <source>Accepted by</source>
        <translation>Aceptado por</translation>
    </message>
    <message>
        <source>Account name</source>
        <translation>Titular de la cuenta</translation>
    </message>
    <message>
        <source>Account number</source>
        <translation>Número de cuenta</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Importe</translation>
    </message>
    <message>
        <source>Amount due</source>
        <translation>Importe a pagar</translation>
    </message>
    <message>
        <source>Amount due now</source>
        <translation>A pagar ahora</translation>
    </message>
    <message>
        <source>Amount in words</source>
        <translation>Importe en letras</translation>
    </message>
    <message>
        <source>Amount paid</source>
        <translation>Importe pagado</translation>
    </message>
    <message>
        <source>Attn. %@</source>
        <translation>A la atención de %@</translation>
    </message>
    <message>
        <source>Balance due</source>
        <translation>Saldo pendiente</translation>
    </message>
    <message>
        <source>Bank</source>
        <translation>Banco</translation>
    </message>
    <message>
        <source>Bank details print once the invoice is issued.</source>
        <translation>Los datos bancarios se imprimen cuando se emite la factura.</translation>
    </message>
    <message>
        <source>Bill</source>
        <translation>Factura de proveedor</translation>
    </message>
    <message>
        <source>Bill from %@</source>
        <translation>Factura de proveedor de %@</translation>
    </message>
    <message>
        <source>Billed in full on %@, paid in parts</source>
        <translation>Facturada en su totalidad el %@, pagada a plazos</translation>
    </message>
    <message>
        <source>Billed to</source>
        <translation>Facturar a</translation>
    </message>
    <message>
        <source>Branch, SWIFT or IBAN</source>
        <translation>Sucursal, SWIFT o IBAN</translation>
    </message>
    <message>
        <source>Brought forward</source>
        <translation>Suma anterior</translation>
    </message>
    <message>
        <source>Carried forward</source>
        <translation>Suma y sigue</translation>
    </message>
    <message>
        <source>Contract total</source>
        <translation>Total del contrato</translation>
    </message>
    <message>
        <source>Credit note</source>
        <translation>Nota de crédito</translation>
    </message>
    <message>
        <source>Credit total</source>
        <translation>Total de la nota</translation>
    </message>
    <message>
        <source>Credited</source>
        <translation>Acreditado</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Date, name and signature</source>
        <translation>Fecha, nombre y firma</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Detalles</translation>
    </message>
    <message>
        <source>Disc.</source>
        <translation>Dto.</translation>
    </message>
    <message>
        <source>Draft · not issued yet, don’t pay it.</source>
        <translation>Borrador · aún no emitido, no lo pague.</translation>
    </message>
    <message>
        <source>Due</source>
        <translation>Vence</translation>
    </message>
    <message>
        <source>For</source>
        <translation>Para</translation>
    </message>
    <message>
        <source>Internal copy</source>
        <translation>Copia interna</translation>
    </message>
    <message>
        <source>Internal copy of the supplier’s bill.</source>
        <translation>Copia interna de la factura de proveedor.</translation>
    </message>
    <message>
        <source>Invoice</source>
        <translation>Factura</translation>
    </message>
    <message>
        <source>Invoice %@</source>
        <translation>Factura %@</translation>
    </message>
    <message>
        <source>Invoice total</source>
        <translation>Total de la factura</translation>
    </message>
    <message>
        <source>Issued</source>
        <translation>Emitida</translation>
    </message>
    <message>
        <source>Left after this</source>
        <translation>Queda después de esta</translation>
    </message>
    <message>
        <source>Left to pay</source>
        <translation>Queda por pagar</translation>
    </message>
    <message>
        <source>Next payment</source>
        <translation>Próximo pago</translation>
    </message>
    <message>
        <source>No bank account in %@ is set up. Ask %@ for payment details.</source>
        <translation>No hay ninguna cuenta bancaria en %@. Pide los datos de pago a %@.</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>N.º</translation>
    </message>
    <message>
        <source>Not yet [paid]</source>
        <translation>Todavía no pagado</translation>
    </message>
    <message>
        <source>Nothing else to pay</source>
        <translation>Nada más por pagar</translation>
    </message>
    <message>
        <source>Number given on issue</source>
        <translation>Número asignado al emitir</translation>
    </message>
    <message>
        <source>Paid</source>
        <translation>Pagada</translation>
    </message>
    <message>
        <source>Paid in full on %@. Thank you!</source>
        <translation>Pagada en su totalidad el %@. ¡Gracias!</translation>
    </message>
    <message>
        <source>Paid so far</source>
        <translation>Pagado hasta ahora</translation>
    </message>
    <message>
        <source>Part paid</source>
        <translation>Pagada en parte</translation>
    </message>
    <message>
        <source>Pay to</source>
        <translation>Pagar a</translation>
    </message>
    <message>
        <source>Payment by bank transfer</source>
        <translation>Pago por transferencia bancaria</translation>
    </message>
    <message>
        <source>Payment plan</source>
        <translation>Plan de pagos</translation>
    </message>
    <message>
        <source>Payment request</source>
        <translation>Solicitud de pago</translation>
    </message>
    <message>
        <source>Payments go to the oldest term first.</source>
        <translation>Los pagos se aplican primero al plazo más antiguo.</translation>
    </message>
    <message>
        <source>Qty</source>
        <translation>Cant.</translation>
    </message>
    <message>
        <source>Questions? %@</source>
        <translation>¿Preguntas? %@</translation>
    </message>
    <message>
        <source>Quote</source>
        <translation>Presupuesto</translation>
    </message>
    <message>
        <source>Received %@ of %@ · on %@</source>
        <translation>Recibido %@ de %@ · el %@</translation>
    </message>
    <message>
        <source>Reference</source>
        <translation>Referencia</translation>
    </message>
    <message>
        <source>Refund due</source>
        <translation>Reembolso pendiente</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>Enviada</translation>
    </message>
    <message>
        <source>Stamp and signature</source>
        <translation>Sello y firma</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Subtotal</source>
        <translation>Subtotal</translation>
    </message>
    <message>
        <source>Subtotal · discounts included</source>
        <translation>Subtotal · descuentos incluidos</translation>
    </message>
    <message>
        <source>Tax ID %@</source>
        <translation>NIF %@</translation>
    </message>
    <message>
        <source>Reg. no. %@</source>
        <translation>N.º de registro %@</translation>
    </message>
    <message>
        <source>Term</source>
        <translation>Plazo</translation>
    </message>
    <message>
        <source>Terms</source>
        <translation>Condiciones</translation>
    </message>
    <message>
        <source>%ld payments</source>
        <translation>%ld pagos</translation>
    </message>
    <message>
        <source>%ld payments, billed in full</source>
        <translation>%ld pagos, facturados en su totalidad</translation>
    </message>
    <message>
        <source>Thank you for your business.</source>
        <translation>Gracias por su confianza.</translation>
    </message>
    <message>
        <source>This credit note</source>
        <translation>Esta nota de crédito</translation>
    </message>
    <message>
        <source>This credit note reduces invoice %@.</source>
        <translation>Esta nota de crédito reduce la factura %@.</translation>
    </message>
    <message>
        <source>This invoice was voided. Don’t pay it.</source>
        <translation>Esta factura fue anulada. No la pague.</translation>
    </message>
    <message>
        <source>This payment closes invoice %@.</source>
        <translation>Este pago cierra la factura %@.</translation>
    </message>
    <message>
        <source>This request</source>
        <translation>Esta solicitud</translation>
    </message>
    <message>
        <source>Then</source>
        <translation>Después</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Total (%@)</source>
        <translation>Total (%@)</translation>
    </message>
    <message>
        <source>Total due now</source>
        <translation>Total a pagar ahora</translation>
    </message>
    <message>
        <source>Unit price</source>
        <translation>Precio unitario</translation>
    </message>
    <message>
        <source>Unpaid</source>
        <translation>Sin pagar</translation>
    </message>
    <message>
        <source>Valid until</source>
        <translation>Válido hasta</translation>
    </message>
    <message>
        <source>Vendor credit</source>
        <translation>Nota de crédito del proveedor</translation>
    </message>
    <message>
        <source>Voided</source>
        <translation>Anulada</translation>
    </message>
    <message>
        <source>continued</source>
        <translation>continuación</translation>
    </message>
    <message>
        <source>internal copy</source>
        <translation>copia interna</translation>
    </message>
    <message>
        <source>term %ld of %ld</source>
        <translation>plazo %ld de %ld</translation>
    </message>
    <message>
        <source>Entries posted straight to this account don’t belong to a bill, so they never show up as something to pay.</source>
        <translation>Los asientos registrados directamente en esta cuenta no pertenecen a ninguna factura de proveedor, así que nunca aparecen como algo por pagar.</translation>
    </message>
    <message>
        <source>Entries posted straight to this account don’t belong to an invoice, so nobody is asked to pay them. Use an invoice, or post them elsewhere.</source>
        <translation>Los asientos registrados directamente en esta cuenta no pertenecen a ninguna factura, así que nadie recibe la petición de pagarlos. Usa una factura o regístralos en otra cuenta.</translation>
    </message>
    <message>
        <source>In the books</source>
        <translation>En los libros</translation>
    </message>
    <message>
        <source>Matches open bills</source>
        <translation>Coincide con las facturas de proveedor abiertas</translation>
    </message>
    <message>
        <source>Matches open invoices</source>
        <translation>Coincide con las facturas abiertas</translation>
    </message>
    <message>
        <source>Not linked to a document</source>
        <translation>Sin vincular a un documento</translation>
    </message>
    <message>
        <source>Open bills</source>
        <translation>Facturas de proveedor abiertas</translation>
    </message>
    <message>
        <source>Open invoices</source>
        <translation>Facturas abiertas</translation>
    </message>
    <message>
        <source>Printed in %@ and %@ for %@. The app’s screens keep %@.</source>
        <translation>Se imprime en %@ y %@ para %@. Las pantallas de la app siguen con %@.</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Saldo</translation>
    </message>
    <message>
        <source>Before your books started</source>
        <translation>Antes de que empezaran tus libros</translation>
    </message>
    <message>
        <source>Click to open the ledger</source>
        <translation>Haz clic para abrir el mayor</translation>
    </message>
    <message>
        <source>Month-end balance</source>
        <translation>Saldo a fin de mes</translation>
    </message>
    <message>
        <source>Monthly total</source>
        <translation>Total mensual</translation>
    </message>
    <message>
        <source>books start %@</source>
        <translation>los libros empiezan el %@</translation>
    </message>
    <message>
        <source>%@ hasn’t started. Lines dated in it will show here as they are posted.</source>
        <translation>%@ aún no ha empezado. Las líneas con fecha en ese periodo aparecerán aquí cuando se contabilicen.</translation>
    </message>
    <message>
        <source>Books closed through %@ · lines above can’t change</source>
        <translation>Libros cerrados hasta el %@ · las líneas de arriba no pueden cambiar</translation>
    </message>
    <message>
        <source>Closing balance · %@</source>
        <translation>Saldo final · %@</translation>
    </message>
    <message>
        <source>Fiscal year %@ · Settings › Fiscal year &amp; closing</source>
        <translation>Ejercicio %@ · Ajustes › Ejercicio y cierre</translation>
    </message>
    <message>
        <source>New fiscal year · %@</source>
        <translation>Nuevo ejercicio · %@</translation>
    </message>
    <message>
        <source>New fiscal year · %@ · the balance starts again at 0</source>
        <translation>Nuevo ejercicio · %@ · el saldo vuelve a empezar en 0</translation>
    </message>
    <message>
        <source>No lines in %@. The balance didn’t move.</source>
        <translation>No hay líneas en %@. El saldo no se movió.</translation>
    </message>
    <message>
        <source>Opening balance · %@</source>
        <translation>Saldo inicial · %@</translation>
    </message>
    <message>
        <source>Profit of the fiscal year that ended %@ · added on %@</source>
        <translation>Beneficio del ejercicio cerrado el %@ · añadido el %@</translation>
    </message>
    <message>
        <source>Since fiscal year start · %@</source>
        <translation>Desde el inicio del ejercicio · %@</translation>
    </message>
    <message>
        <source>Profit of every fiscal year before %@, worked out from income and expenses · included in the opening</source>
        <translation>Beneficio de todos los ejercicios anteriores al %@, calculado a partir de ingresos y gastos · incluido en la apertura</translation>
    </message>
    <message>
        <source>Change…</source>
        <translation>Cambiar…</translation>
    </message>
    <message>
        <source>The books’ fiscal year is set to start in month %ld, which doesn’t exist, so the dates to pick count the year from %@.</source>
        <translation>El ejercicio fiscal de los libros está configurado para empezar en el mes %ld, que no existe, así que las fechas para elegir cuentan el año desde %@.</translation>
    </message>
    <message>
        <source>Brand</source>
        <translation>Marca</translation>
    </message>
    <message>
        <source>Couldn’t change the brand</source>
        <translation>No se pudo cambiar la marca</translation>
    </message>
    <message>
        <source>Couldn’t change the language</source>
        <translation>No se pudo cambiar el idioma</translation>
    </message>
    <message>
        <source>Customer’s · %@</source>
        <translation>Del cliente · %@</translation>
    </message>
    <message>
        <source>Agent</source>
        <translation>Agente</translation>
    </message>
    <message>
        <source>Ask agent</source>
        <translation>Preguntar al agente</translation>
    </message>
    <message>
        <source>Export a Copy…</source>
        <translation>Exportar una copia…</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Help for This Screen</source>
        <translation>Ayuda de esta pantalla</translation>
    </message>
    <message>
        <source>Hide Sidebar</source>
        <translation>Ocultar la barra lateral</translation>
    </message>
    <message>
        <source>Import &amp; Merge…</source>
        <translation>Importar y combinar…</translation>
    </message>
    <message>
        <source>Import Bank Statement…</source>
        <translation>Importar extracto bancario…</translation>
    </message>
    <message>
        <source>Kelvo Help</source>
        <translation>Ayuda de Kelvo</translation>
    </message>
    <message>
        <source>New Transaction…</source>
        <translation>Nueva transacción…</translation>
    </message>
    <message>
        <source>New Workspace…</source>
        <translation>Nuevo espacio de trabajo…</translation>
    </message>
    <message>
        <source>Open Fresh Sample Books</source>
        <translation>Abrir libros de ejemplo nuevos</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Redo %@</source>
        <translation>Rehacer %@</translation>
    </message>
    <message>
        <source>Search and Commands…</source>
        <translation>Búsqueda y comandos…</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Ajustes…</translation>
    </message>
    <message>
        <source>Show Sidebar</source>
        <translation>Mostrar la barra lateral</translation>
    </message>
    <message>
        <source>Switch Workspace…</source>
        <translation>Cambiar de espacio de trabajo…</translation>
    </message>
    <message>
        <source>Undo %@</source>
        <translation>Deshacer %@</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ver</translation>
    </message>
    <message>
        <source>%@ created “%@”</source>
        <translation>%@ creó «%@»</translation>
    </message>
    <message>
        <source>%@ per 1 %@</source>
        <translation>%@ por 1 %@</translation>
    </message>
    <message>
        <source>%@ proposes a setup for %@</source>
        <translation>%@ propone una configuración para %@</translation>
    </message>
    <message>
        <source>%@ rate on %@</source>
        <translation>Tipo de %@ el %@</translation>
    </message>
    <message>
        <source>1 problem to fix</source>
        <translation>1 problema que corregir</translation>
    </message>
    <message>
        <source>Accounts</source>
        <translation>Cuentas</translation>
    </message>
    <message>
        <source>Accounts [money accounts]</source>
        <translation>Cuentas</translation>
    </message>
    <message>
        <source>Accounts &amp; settings</source>
        <translation>Cuentas y ajustes</translation>
    </message>
    <message>
        <source>Accounts, entries, reports, activity, contacts</source>
        <translation>Cuentas, asientos, informes, actividad, contactos</translation>
    </message>
    <message>
        <source>Add and change brands; delete only brands without invoices</source>
        <translation>Añadir y cambiar marcas; eliminar solo marcas sin facturas</translation>
    </message>
    <message>
        <source>Add and edit customers and vendors</source>
        <translation>Añadir y editar clientes y proveedores</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <source>Agents are waiting for you</source>
        <translation>Hay agentes esperándote</translation>
    </message>
    <message>
        <source>An agent</source>
        <translation>Un agente</translation>
    </message>
    <message>
        <source>Apply setup</source>
        <translation>Aplicar configuración</translation>
    </message>
    <message>
        <source>Approve</source>
        <translation>Aprobar</translation>
    </message>
    <message>
        <source>Approve all (%ld)</source>
        <translation>Aprobar todo (%ld)</translation>
    </message>
    <message>
        <source>Balanced · Apply will post one opening entry dated %@</source>
        <translation>Cuadrado · Al aplicar se registrará un asiento de apertura con fecha %@</translation>
    </message>
    <message>
        <source>Balances on %@ · the books start %@</source>
        <translation>Saldos al %@ · los libros empiezan el %@</translation>
    </message>
    <message>
        <source>Brands</source>
        <translation>Marcas</translation>
    </message>
    <message>
        <source>Changed</source>
        <translation>Cambiado</translation>
    </message>
    <message>
        <source>Chart of accounts, opening balances, tax codes, business details</source>
        <translation>Plan de cuentas, saldos iniciales, códigos de impuesto, datos de la empresa</translation>
    </message>
    <message>
        <source>Create, edit, issue, credit and void them; payments and refunds</source>
        <translation>Crearlos, editarlos, emitirlos, abonarlos y anularlos; pagos y reembolsos</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Rechazar</translation>
    </message>
    <message numerus="yes">
        <source>Decline %ld changes?</source>
        <translation>
            <numerusform>¿Rechazar %ld cambio?</numerusform>
            <numerusform>¿Rechazar %ld cambios?</numerusform>
        </translation>
    </message>
    <message>
        <source>Decline all</source>
        <translation>Rechazar todo</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Diferencia</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Descartar</translation>
    </message>
    <message>
        <source>Discard the setup from %@?</source>
        <translation>¿Descartar la configuración de %@?</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Correo</translation>
    </message>
    <message>
        <source>Holdings, trades, prices and month-end revaluation</source>
        <translation>Posiciones, operaciones, precios y revaluación de fin de mes</translation>
    </message>
    <message>
        <source>Income tax rate</source>
        <translation>Tipo del impuesto sobre la renta</translation>
    </message>
    <message>
        <source>Invoice language</source>
        <translation>Idioma de las facturas</translation>
    </message>
    <message>
        <source>Kept</source>
        <translation>Se mantiene</translation>
    </message>
    <message>
        <source>Legal name</source>
        <translation>Razón social</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nueva</translation>
    </message>
    <message>
        <source>New account %@ needs a name and a type (asset, liability, equity, income or expense).</source>
        <translation>La nueva cuenta %@ necesita un nombre y un tipo (activo, pasivo, patrimonio, ingreso o gasto).</translation>
    </message>
    <message>
        <source>New value</source>
        <translation>Nuevo valor</translation>
    </message>
    <message>
        <source>No %@ rate for %@. Add one to rates or give the line a rate.</source>
        <translation>No hay tipo de %@ para el %@. Añade uno a los tipos o da un tipo a la línea.</translation>
    </message>
    <message>
        <source>No account with code %@, and the proposal doesn’t add one.</source>
        <translation>No hay ninguna cuenta con el código %@ y la propuesta no añade ninguna.</translation>
    </message>
    <message>
        <source>Nothing in it is applied. %@ is told it was discarded. Your files stay; you can hand them over again.</source>
        <translation>No se aplica nada de ella. Se le indica a %@ que se descartó. Tus archivos se quedan; puedes entregarlos de nuevo.</translation>
    </message>
    <message>
        <source>Nothing in them is made. The agents are told they were declined.</source>
        <translation>No se hace nada de ellos. Se indica a los agentes que se rechazaron.</translation>
    </message>
    <message>
        <source>Nothing is waiting.</source>
        <translation>No hay nada esperando.</translation>
    </message>
    <message>
        <source>Opening balances are dated</source>
        <translation>Saldos iniciales con fecha</translation>
    </message>
    <message>
        <source>Opening balances need a date: the day before the books start.</source>
        <translation>Los saldos iniciales necesitan una fecha: el día anterior al inicio de los libros.</translation>
    </message>
    <message>
        <source>Opening balances on %@ are in a closed period (closed through %@).</source>
        <translation>Los saldos iniciales al %@ caen en un periodo cerrado (cerrado hasta el %@).</translation>
    </message>
    <message>
        <source>Opening balances on %@ must come before every other entry, but %@ are dated on or before it.</source>
        <translation>Los saldos iniciales al %@ deben ir antes de cualquier otro asiento, pero %@ tienen fecha de ese día o anterior.</translation>
    </message>
    <message>
        <source>Opening balances on %@ must come before every other entry, but %@ is dated on or before it.</source>
        <translation>Los saldos iniciales al %@ deben ir antes de cualquier otro asiento, pero %@ tiene fecha de ese día o anterior.</translation>
    </message>
    <message>
        <source>Other accounts already in the books stay as they are: %ld.</source>
        <translation>Las demás cuentas que ya están en los libros quedan como están: %ld.</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Teléfono</translation>
    </message>
    <message>
        <source>Planning</source>
        <translation>Planificación</translation>
    </message>
    <message>
        <source>Preview · nothing is recorded until you apply. Applying makes one change, marked as %@’s, that you can undo from Activity.</source>
        <translation>Vista previa · no se registra nada hasta que apliques. Aplicar hace un solo cambio, marcado como de %@, que puedes deshacer desde Actividad.</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Perfil</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Read books &amp; reports</source>
        <translation>Leer libros e informes</translation>
    </message>
    <message>
        <source>Record and import transactions, categories, rates, rules</source>
        <translation>Registrar e importar transacciones, categorías, tipos de cambio, reglas</translation>
    </message>
    <message>
        <source>Record, edit, post and void entries</source>
        <translation>Registrar, editar, contabilizar y anular asientos</translation>
    </message>
    <message>
        <source>Recurring items, budgets, goals and scenarios</source>
        <translation>Partidas recurrentes, presupuestos, objetivos y escenarios</translation>
    </message>
    <message>
        <source>Registration number</source>
        <translation>Número de registro</translation>
    </message>
    <message>
        <source>Renamed</source>
        <translation>Renombrada</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Ajuste</translation>
    </message>
    <message>
        <source>Tax &amp; settings</source>
        <translation>Impuestos y ajustes</translation>
    </message>
    <message>
        <source>Tax ID</source>
        <translation>NIF</translation>
    </message>
    <message>
        <source>Tax code %@ needs a liability account for the tax (payable_account_code).</source>
        <translation>El código de impuesto %@ necesita una cuenta de pasivo para el impuesto (payable_account_code).</translation>
    </message>
    <message>
        <source>The balances were %@ short on the credit side, so the difference goes to %@. Check it against your accountant’s figures; you can move it later with a journal entry.</source>
        <translation>A los saldos les faltaban %@ en el haber, así que la diferencia va a %@. Compruébala con las cifras de tu gestor; puedes moverla más tarde con un asiento.</translation>
    </message>
    <message>
        <source>The balances were %@ short on the debit side, so the difference goes to %@. Check it against your accountant’s figures; you can move it later with a journal entry.</source>
        <translation>A los saldos les faltaban %@ en el debe, así que la diferencia va a %@. Compruébala con las cifras de tu gestor; puedes moverla más tarde con un asiento.</translation>
    </message>
    <message>
        <source>The fiscal year can’t start in month %ld; use %ld–%ld.</source>
        <translation>El ejercicio no puede empezar en el mes %ld; usa %ld–%ld.</translation>
    </message>
    <message>
        <source>The proposal couldn’t be checked: ask %@ to send it again.</source>
        <translation>No se pudo comprobar la propuesta: pide a %@ que la envíe de nuevo.</translation>
    </message>
    <message>
        <source>This can’t be applied as it is: %@ Ask %@ to fix it, or discard it.</source>
        <translation>No se puede aplicar tal como está: %@ Pide a %@ que la corrija o descártala.</translation>
    </message>
    <message>
        <source>Tick statement lines against the books; finishing needs Allow</source>
        <translation>Puntear líneas del extracto con los libros; terminar requiere Permitir</translation>
    </message>
    <message>
        <source>Total · %@</source>
        <translation>Total · %@</translation>
    </message>
    <message>
        <source>Transactions &amp; categories</source>
        <translation>Transacciones y categorías</translation>
    </message>
    <message>
        <source>Was %@</source>
        <translation>Antes: %@</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Sitio web</translation>
    </message>
    <message>
        <source>You asked to approve these kinds of changes yourself. Each was checked against the books; approving makes it exactly as shown.</source>
        <translation>Pediste aprobar tú mismo estos tipos de cambios. Cada uno se comprobó con los libros; al aprobarlo se hace exactamente como se muestra.</translation>
    </message>
    <message>
        <source>%@ + %@ interest back · or renew it</source>
        <translation>%@ + %@ de intereses de vuelta · o renuévalo</translation>
    </message>
    <message>
        <source>%@ / mo</source>
        <translation>%@ / mes</translation>
    </message>
    <message>
        <source>%@ above %@</source>
        <translation>%@ por encima de %@</translation>
    </message>
    <message>
        <source>%@ back · or renew it</source>
        <translation>%@ de vuelta · o renuévalo</translation>
    </message>
    <message>
        <source>%@ back, with interest</source>
        <translation>%@ de vuelta, con intereses</translation>
    </message>
    <message>
        <source>%@ bill due %@</source>
        <translation>Factura de proveedor de %@ vence el %@</translation>
    </message>
    <message>
        <source>%@ days</source>
        <translation>%@ días</translation>
    </message>
    <message>
        <source>%@ down to %@</source>
        <translation>%@ hasta %@</translation>
    </message>
    <message>
        <source>%@ drafted %@</source>
        <translation>%@ redactó %@</translation>
    </message>
    <message>
        <source>%@ has no price yet</source>
        <translation>%@ aún no tiene precio</translation>
    </message>
    <message>
        <source>%@ in investments</source>
        <translation>%@ en inversiones</translation>
    </message>
    <message>
        <source>%@ is a draft</source>
        <translation>%@ es un borrador</translation>
    </message>
    <message>
        <source>%@ is due %@</source>
        <translation>%@ vence el %@</translation>
    </message>
    <message>
        <source>%@ is overdue</source>
        <translation>%@ está vencida</translation>
    </message>
    <message>
        <source>%@ matures %@</source>
        <translation>%@ vence el %@</translation>
    </message>
    <message>
        <source>%@ monthly recurring revenue</source>
        <translation>%@ de ingresos recurrentes mensuales</translation>
    </message>
    <message>
        <source>%@ months</source>
        <translation>%@ meses</translation>
    </message>
    <message>
        <source>%@ net income a month</source>
        <translation>%@ de beneficio neto al mes</translation>
    </message>
    <message>
        <source>%@ of %@</source>
        <translation>%@ de %@</translation>
    </message>
    <message>
        <source>%@ over budget</source>
        <translation>%@ por encima del presupuesto</translation>
    </message>
    <message>
        <source>%@ owed</source>
        <translation>%@ adeudado</translation>
    </message>
    <message>
        <source>%@ owed so far</source>
        <translation>%@ adeudado hasta ahora</translation>
    </message>
    <message>
        <source>%@ pays interest %@</source>
        <translation>%@ paga intereses el %@</translation>
    </message>
    <message>
        <source>%@ price is a month old</source>
        <translation>El precio de %@ tiene un mes</translation>
    </message>
    <message>
        <source>%@ revenue a month</source>
        <translation>%@ de ingresos al mes</translation>
    </message>
    <message>
        <source>%@ under %@</source>
        <translation>%@ por debajo de %@</translation>
    </message>
    <message numerus="yes">
        <source>%ld changes by AI apps to look over</source>
        <translation>
            <numerusform>%ld cambio de apps de IA por revisar</numerusform>
            <numerusform>%ld cambios de apps de IA por revisar</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld changes to approve or decline</source>
        <translation>
            <numerusform>%ld cambio por aprobar o rechazar</numerusform>
            <numerusform>%ld cambios por aprobar o rechazar</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld holdings at market haven’t been revalued for the month end</source>
        <translation>
            <numerusform>%ld posición a valor de mercado no se ha revalorizado al cierre de mes</numerusform>
            <numerusform>%ld posiciones a valor de mercado no se han revalorizado al cierre de mes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld invoices overdue</source>
        <translation>
            <numerusform>%ld factura vencida</numerusform>
            <numerusform>%ld facturas vencidas</numerusform>
        </translation>
    </message>
    <message>
        <source>All clear. Nothing needs you right now.</source>
        <translation>Todo en orden. Nada requiere tu atención ahora.</translation>
    </message>
    <message>
        <source>Already in your books · each can be undone</source>
        <translation>Ya están en tus libros · cada uno se puede deshacer</translation>
    </message>
    <message>
        <source>Cash above %@</source>
        <translation>Efectivo por encima de %@</translation>
    </message>
    <message>
        <source>Cash covers %@ months of costs</source>
        <translation>El efectivo cubre %@ meses de costes</translation>
    </message>
    <message>
        <source>Cash stays above %@</source>
        <translation>El efectivo se mantiene por encima de %@</translation>
    </message>
    <message>
        <source>Close %@</source>
        <translation>Cerrar %@</translation>
    </message>
    <message>
        <source>Code %@</source>
        <translation>Código %@</translation>
    </message>
    <message>
        <source>Couldn’t revalue the investments</source>
        <translation>No se pudieron revalorizar las inversiones</translation>
    </message>
    <message>
        <source>Customers pay within %@ days</source>
        <translation>Los clientes pagan en %@ días</translation>
    </message>
    <message>
        <source>From AI apps</source>
        <translation>De apps de IA</translation>
    </message>
    <message>
        <source>Goal behind</source>
        <translation>Objetivo atrasado</translation>
    </message>
    <message>
        <source>Guardrail breached</source>
        <translation>Límite incumplido</translation>
    </message>
    <message>
        <source>Its value on Investments and in your reports is out of date</source>
        <translation>Su valor en Inversiones y en tus informes está desactualizado</translation>
    </message>
    <message>
        <source>Keep %@ under %@ a month</source>
        <translation>Mantener %@ por debajo de %@ al mes</translation>
    </message>
    <message>
        <source>Money</source>
        <translation>Dinero</translation>
    </message>
    <message>
        <source>No changes yet</source>
        <translation>Aún no hay cambios</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Notificaciones</translation>
    </message>
    <message>
        <source>Open Kelvo to confirm it. %@</source>
        <translation>Abre Kelvo para confirmarlo. %@</translation>
    </message>
    <message>
        <source>Open Kelvo to make it. %@</source>
        <translation>Abre Kelvo para crearla. %@</translation>
    </message>
    <message>
        <source>Open all activity</source>
        <translation>Abrir toda la actividad</translation>
    </message>
    <message>
        <source>Overdue invoices under %@ of receivables</source>
        <translation>Facturas vencidas por debajo del %@ de las cuentas por cobrar</translation>
    </message>
    <message>
        <source>Pay</source>
        <translation>Pagar</translation>
    </message>
    <message>
        <source>Quote %@ expires %@</source>
        <translation>El presupuesto %@ caduca el %@</translation>
    </message>
    <message>
        <source>Reconcile your banks and lock the month. %@</source>
        <translation>Concilia tus bancos y cierra el mes. %@</translation>
    </message>
    <message>
        <source>Recurring entry ready: %@</source>
        <translation>Asiento recurrente listo: %@</translation>
    </message>
    <message>
        <source>Reminder: %@</source>
        <translation>Recordatorio: %@</translation>
    </message>
    <message>
        <source>Renew it or move the money.</source>
        <translation>Renuévalo o mueve el dinero.</translation>
    </message>
    <message>
        <source>Repeating bill due: %@</source>
        <translation>Factura de proveedor periódica pendiente: %@</translation>
    </message>
    <message>
        <source>Repeating invoice due: %@</source>
        <translation>Factura periódica pendiente: %@</translation>
    </message>
    <message>
        <source>Revalue</source>
        <translation>Revalorizar</translation>
    </message>
    <message numerus="yes">
        <source>Revalue %ld holdings at %@ market prices?</source>
        <translation>
            <numerusform>¿Revalorizar %ld posición a precios de mercado del %@?</numerusform>
            <numerusform>¿Revalorizar %ld posiciones a precios de mercado del %@?</numerusform>
        </translation>
    </message>
    <message>
        <source>Revalue 1 holding at %@ market prices?</source>
        <translation>¿Revalorizar 1 posición a precios de mercado del %@?</translation>
    </message>
    <message>
        <source>Revalue investments for %@</source>
        <translation>Revalorizar inversiones de %@</translation>
    </message>
    <message>
        <source>Send a reminder if you need to.</source>
        <translation>Envía un recordatorio si hace falta.</translation>
    </message>
    <message>
        <source>Tax deadline %@: %@</source>
        <translation>Plazo fiscal %@: %@</translation>
    </message>
    <message>
        <source>To review</source>
        <translation>Por revisar</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Update prices so values and month end stay right.</source>
        <translation>Actualiza los precios para que los valores y el cierre de mes sean correctos.</translation>
    </message>
    <message>
        <source>spending</source>
        <translation>gastos</translation>
    </message>
    <message>
        <source>Needs you</source>
        <translation>Te necesita</translation>
    </message>
    <message>
        <source>%@ at %@</source>
        <translation>%@ a %@</translation>
    </message>
    <message>
        <source>%@ hasn’t started</source>
        <translation>%@ aún no ha empezado</translation>
    </message>
    <message>
        <source>%@ only holds %ld voided entries. They don’t count in balances and stay visible, crossed out, in Transactions (Show voided).</source>
        <translation>%@ solo contiene %ld asientos anulados. No cuentan en los saldos y siguen visibles, tachados, en Transacciones (Mostrar anulados).</translation>
    </message>
    <message>
        <source>%@ only holds 1 voided entry. It doesn’t count in balances and stays visible, crossed out, in Transactions (Show voided).</source>
        <translation>%@ solo contiene 1 asiento anulado. No cuenta en los saldos y sigue visible, tachado, en Transacciones (Mostrar anulados).</translation>
    </message>
    <message>
        <source>%@ only holds voided entries. They stay visible, crossed out, and don’t count in totals or balances.</source>
        <translation>%@ solo contiene asientos anulados. Siguen visibles, tachados, y no cuentan en totales ni saldos.</translation>
    </message>
    <message numerus="yes">
        <source>%ld entries match “%@”.</source>
        <translation>
            <numerusform>%ld asiento coincide con «%@».</numerusform>
            <numerusform>%ld asientos coinciden con «%@».</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld lines</source>
        <translation>
            <numerusform>%ld línea</numerusform>
            <numerusform>%ld líneas</numerusform>
        </translation>
    </message>
    <message>
        <source>%ld of %ld accounts match · %ld hidden</source>
        <translation>%ld de %ld cuentas coinciden · %ld ocultas</translation>
    </message>
    <message>
        <source>%ld of %ld entries</source>
        <translation>%ld de %ld asientos</translation>
    </message>
    <message>
        <source>%ld of %ld lines match “%@”</source>
        <translation>%ld de %ld líneas coinciden con «%@»</translation>
    </message>
    <message numerus="yes">
        <source>%ld voided</source>
        <translation>
            <numerusform>%ld anulado</numerusform>
            <numerusform>%ld anulados</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld voided entries</source>
        <translation>
            <numerusform>%ld asiento anulado</numerusform>
            <numerusform>%ld asientos anulados</numerusform>
        </translation>
    </message>
    <message>
        <source>A search looks through all dates</source>
        <translation>Una búsqueda recorre todas las fechas</translation>
    </message>
    <message>
        <source>Added by</source>
        <translation>Añadido por</translation>
    </message>
    <message>
        <source>Adjust accounts with debits and credits, no cash</source>
        <translation>Ajustar cuentas con debe y haber, sin efectivo</translation>
    </message>
    <message>
        <source>All accounts</source>
        <translation>Todas las cuentas</translation>
    </message>
    <message>
        <source>Asset account · normal balance is debit</source>
        <translation>Cuenta de activo · saldo normal deudor</translation>
    </message>
    <message>
        <source>Balances count every line of the account, matching or not.</source>
        <translation>Los saldos cuentan todas las líneas de la cuenta, coincidan o no.</translation>
    </message>
    <message>
        <source>Bank deposit</source>
        <translation>Depósito bancario</translation>
    </message>
    <message>
        <source>Bank withdrawal</source>
        <translation>Retiro bancario</translation>
    </message>
    <message>
        <source>Between two of your accounts</source>
        <translation>Entre dos de tus cuentas</translation>
    </message>
    <message>
        <source>Books closed through %@. These lines can’t change. To correct one, reopen the period in Settings › Fiscal year &amp; closing, or post an adjustment in an open month.</source>
        <translation>Libros cerrados hasta el %@. Estas líneas no pueden cambiar. Para corregir una, reabre el periodo en Ajustes › Ejercicio y cierre o registra un ajuste en un mes abierto.</translation>
    </message>
    <message>
        <source>Changed by</source>
        <translation>Cambiado por</translation>
    </message>
    <message>
        <source>Closed</source>
        <translation>Cerrado</translation>
    </message>
    <message>
        <source>Closed through %@</source>
        <translation>Cerrado hasta el %@</translation>
    </message>
    <message>
        <source>Closing · %@</source>
        <translation>Cierre · %@</translation>
    </message>
    <message>
        <source>Cr</source>
        <translation>H</translation>
    </message>
    <message>
        <source>Credits [ledger]</source>
        <translation>Haber</translation>
    </message>
    <message>
        <source>Credits · matching</source>
        <translation>Haber · coincidentes</translation>
    </message>
    <message>
        <source>Debits = credits</source>
        <translation>Debe = haber</translation>
    </message>
    <message>
        <source>Debits [ledger]</source>
        <translation>Debe</translation>
    </message>
    <message>
        <source>Debits · matching</source>
        <translation>Debe · coincidentes</translation>
    </message>
    <message>
        <source>Difference %@</source>
        <translation>Diferencia %@</translation>
    </message>
    <message>
        <source>Dr</source>
        <translation>D</translation>
    </message>
    <message>
        <source>Dr %@</source>
        <translation>D %@</translation>
    </message>
    <message>
        <source>Drafted by %@</source>
        <translation>Redactado por %@</translation>
    </message>
    <message>
        <source>Earnings from earlier years aren’t posted: Kelvo works them out from income and expenses, as the Trial balance and Balance sheet do, and adds them to this account here. Nothing in your books changes.</source>
        <translation>Los resultados de años anteriores no están registrados: Kelvo los calcula a partir de ingresos y gastos, como hacen el balance de sumas y saldos y el balance de situación, y los suma aquí a esta cuenta. Nada cambia en tus libros.</translation>
    </message>
    <message>
        <source>Edited</source>
        <translation>Editado</translation>
    </message>
    <message>
        <source>Entered by hand</source>
        <translation>Introducido a mano</translation>
    </message>
    <message>
        <source>Entries on or before this date can’t be changed. Reopen in Settings.</source>
        <translation>Los asientos de esta fecha o anteriores no se pueden cambiar. Reábrelos en Ajustes.</translation>
    </message>
    <message>
        <source>Equity account · normal balance is credit</source>
        <translation>Cuenta de patrimonio · saldo normal acreedor</translation>
    </message>
    <message>
        <source>Expense account · normal balance is debit</source>
        <translation>Cuenta de gasto · saldo normal deudor</translation>
    </message>
    <message>
        <source>Expense accounts start again at zero on the first day of each fiscal year (%@). Earlier years’ %@ is part of equity on the Balance sheet, not of this balance.</source>
        <translation>Las cuentas de gasto vuelven a cero el primer día de cada ejercicio (%@). Los %@ de años anteriores forman parte del patrimonio neto en el balance de situación, no de este saldo.</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Exportar…</translation>
    </message>
    <message>
        <source>Imported · %@</source>
        <translation>Importado · %@</translation>
    </message>
    <message>
        <source>In</source>
        <translation>Entra</translation>
    </message>
    <message>
        <source>Includes %@ at %@</source>
        <translation>Incluye %@ a %@</translation>
    </message>
    <message>
        <source>Income account · normal balance is credit</source>
        <translation>Cuenta de ingresos · saldo normal acreedor</translation>
    </message>
    <message>
        <source>Income accounts start again at zero on the first day of each fiscal year (%@). Earlier years’ %@ is part of equity on the Balance sheet, not of this balance.</source>
        <translation>Las cuentas de ingresos vuelven a cero el primer día de cada ejercicio (%@). Los %@ de años anteriores forman parte del patrimonio neto en el balance de situación, no de este saldo.</translation>
    </message>
    <message>
        <source>Journal entry</source>
        <translation>Asiento de diario</translation>
    </message>
    <message>
        <source>Journal entry · moves money between accounts, no cash</source>
        <translation>Asiento de diario · mueve importes entre cuentas, sin efectivo</translation>
    </message>
    <message>
        <source>Journal lines</source>
        <translation>Líneas del asiento</translation>
    </message>
    <message>
        <source>Journals</source>
        <translation>Diario</translation>
    </message>
    <message>
        <source>Liability account · normal balance is credit</source>
        <translation>Cuenta de pasivo · saldo normal acreedor</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Líneas</translation>
    </message>
    <message>
        <source>Lines [count]</source>
        <translation>Líneas</translation>
    </message>
    <message>
        <source>Lines dated in it will show here as they are posted.</source>
        <translation>Las líneas con fecha en él aparecerán aquí a medida que se registren.</translation>
    </message>
    <message>
        <source>Made by %@</source>
        <translation>Hecho por %@</translation>
    </message>
    <message>
        <source>Matches Profit &amp; loss for %@</source>
        <translation>Coincide con Pérdidas y ganancias de %@</translation>
    </message>
    <message>
        <source>Money in</source>
        <translation>Dinero recibido</translation>
    </message>
    <message>
        <source>Money out</source>
        <translation>Dinero pagado</translation>
    </message>
    <message>
        <source>Net</source>
        <translation>Neto</translation>
    </message>
    <message>
        <source>Net change</source>
        <translation>Variación neta</translation>
    </message>
    <message>
        <source>No entries</source>
        <translation>Sin asientos</translation>
    </message>
    <message>
        <source>No transactions yet</source>
        <translation>Aún no hay transacciones</translation>
    </message>
    <message>
        <source>Not balanced</source>
        <translation>Descuadrado</translation>
    </message>
    <message>
        <source>Nothing matches</source>
        <translation>Nada coincide</translation>
    </message>
    <message>
        <source>Nothing was posted between %@ and %@.</source>
        <translation>No se registró nada entre el %@ y el %@.</translation>
    </message>
    <message>
        <source>Open in General ledger · %@</source>
        <translation>Abrir en el libro mayor · %@</translation>
    </message>
    <message>
        <source>Open in Transactions</source>
        <translation>Abrir en Transacciones</translation>
    </message>
    <message>
        <source>Opened from General ledger · %@, %@. Back returns there.</source>
        <translation>Abierto desde el libro mayor · %@, %@. Atrás vuelve allí.</translation>
    </message>
    <message>
        <source>Opening · %@</source>
        <translation>Apertura · %@</translation>
    </message>
    <message>
        <source>Out</source>
        <translation>Sale</translation>
    </message>
    <message>
        <source>Reconciled</source>
        <translation>Conciliado</translation>
    </message>
    <message>
        <source>Record money in and out, or a journal entry, with New transaction (Ctrl+Shift+N).</source>
        <translation>Registra entradas y salidas de dinero, o un asiento de diario, con Nueva transacción (Ctrl+Shift+N).</translation>
    </message>
    <message>
        <source>Recurring · %@</source>
        <translation>Recurrente · %@</translation>
    </message>
    <message>
        <source>Sale, payment received or deposit</source>
        <translation>Venta, cobro o depósito</translation>
    </message>
    <message>
        <source>Search memo, number or contact</source>
        <translation>Buscar concepto, número o contacto</translation>
    </message>
    <message>
        <source>Search memo, number, contact, account or amount</source>
        <translation>Buscar concepto, número, contacto, cuenta o importe</translation>
    </message>
    <message>
        <source>Searching all dates</source>
        <translation>Buscando en todas las fechas</translation>
    </message>
    <message numerus="yes">
        <source>Show %ld more lines</source>
        <translation>
            <numerusform>Mostrar %ld línea más</numerusform>
            <numerusform>Mostrar %ld líneas más</numerusform>
        </translation>
    </message>
    <message>
        <source>Show 1 more line</source>
        <translation>Mostrar 1 línea más</translation>
    </message>
    <message>
        <source>Show fewer lines</source>
        <translation>Mostrar menos líneas</translation>
    </message>
    <message>
        <source>Show voided</source>
        <translation>Mostrar anulados</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Origen</translation>
    </message>
    <message>
        <source>Spend, bill payment or withdrawal</source>
        <translation>Gasto, pago de factura de proveedor o retirada</translation>
    </message>
    <message>
        <source>Split · %@ +%ld</source>
        <translation>Dividido · %@ +%ld</translation>
    </message>
    <message>
        <source>The search looked through every date.</source>
        <translation>La búsqueda recorrió todas las fechas.</translation>
    </message>
    <message>
        <source>The search looked through every date: memo, number, contact, offset account and amount.</source>
        <translation>La búsqueda recorrió todas las fechas: concepto, número, contacto, contrapartida e importe.</translation>
    </message>
    <message>
        <source>Total credits</source>
        <translation>Total haber</translation>
    </message>
    <message>
        <source>Total debits</source>
        <translation>Total debe</translation>
    </message>
    <message>
        <source>Transfer</source>
        <translation>Transferencia</translation>
    </message>
    <message>
        <source>Try another period, account or search.</source>
        <translation>Prueba otro periodo, cuenta o búsqueda.</translation>
    </message>
    <message>
        <source>Undo this change by %@</source>
        <translation>Deshacer este cambio de %@</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Desconocida</translation>
    </message>
    <message>
        <source>Voided entries stay in the books, crossed out, and don’t count.</source>
        <translation>Los asientos anulados siguen en los libros, tachados, y no cuentan.</translation>
    </message>
    <message>
        <source>Yes · statement %@</source>
        <translation>Sí · extracto del %@</translation>
    </message>
    <message>
        <source>all lines</source>
        <translation>todas las líneas</translation>
    </message>
    <message>
        <source>holds %@, shown in %@ at each entry’s rate</source>
        <translation>tiene %@, mostrado en %@ al tipo de cada asiento</translation>
    </message>
    <message>
        <source>of %@</source>
        <translation>de %@</translation>
    </message>
    <message>
        <source>starts at zero each fiscal year</source>
        <translation>empieza de cero en cada ejercicio</translation>
    </message>
    <message>
        <source>%@ back</source>
        <translation>%@ a devolver</translation>
    </message>
    <message>
        <source>%@ billed</source>
        <translation>%@ facturado</translation>
    </message>
    <message>
        <source>%@ changed while you were editing</source>
        <translation>%@ cambió mientras lo editaba</translation>
    </message>
    <message>
        <source>%@ due back to you</source>
        <translation>%@ a devolverte</translation>
    </message>
    <message>
        <source>%@ has payments or credits. You can still change descriptions, notes and dates to come. To change an amount, remove the payment first or enter a vendor credit.</source>
        <translation>%@ tiene pagos o notas de crédito. Aún puedes cambiar descripciones, notas y fechas futuras. Para cambiar un importe, quita primero el pago o registra una nota de crédito del proveedor.</translation>
    </message>
    <message>
        <source>%@ has payments or credits. You can still change descriptions, notes and dates to come. To change an amount, remove the payment first or issue a credit note.</source>
        <translation>%@ tiene pagos o notas de crédito. Aún puedes cambiar descripciones, notas y fechas futuras. Para cambiar un importe, quita primero el pago o emite una nota de crédito.</translation>
    </message>
    <message>
        <source>%@ is already used</source>
        <translation>%@ ya está en uso</translation>
    </message>
    <message>
        <source>%@ is owed %@</source>
        <translation>A %@ se le deben %@</translation>
    </message>
    <message>
        <source>%@ left</source>
        <translation>quedan %@</translation>
    </message>
    <message>
        <source>%@ left of %@</source>
        <translation>quedan %@ de %@</translation>
    </message>
    <message>
        <source>%@ left to pay</source>
        <translation>quedan %@ por pagar</translation>
    </message>
    <message>
        <source>%@ left to pay [money in]</source>
        <translation>quedan %@ por cobrar</translation>
    </message>
    <message>
        <source>%@ more than is owed</source>
        <translation>%@ más de lo adeudado</translation>
    </message>
    <message>
        <source>%@ over the total %@</source>
        <translation>%@ por encima del total %@</translation>
    </message>
    <message>
        <source>%@ owed back</source>
        <translation>%@ a devolver</translation>
    </message>
    <message>
        <source>%@ owes you %@: credits came after you had paid in full. Record the refund when it reaches your bank.</source>
        <translation>%@ te debe %@: las notas de crédito llegaron después de que pagaras el total. Registra el reembolso cuando llegue a tu banco.</translation>
    </message>
    <message>
        <source>%@ paid of %@</source>
        <translation>%@ pagado de %@</translation>
    </message>
    <message>
        <source>%@ received of %@</source>
        <translation>%@ recibido de %@</translation>
    </message>
    <message>
        <source>%@ short of the total %@</source>
        <translation>faltan %@ para el total %@</translation>
    </message>
    <message>
        <source>%@ was already paid, so a refund is now due.</source>
        <translation>%@ ya estaba pagada, así que ahora corresponde un reembolso.</translation>
    </message>
    <message>
        <source>%@ was already paid, so they owe you a refund.</source>
        <translation>%@ ya estaba pagada, así que te deben un reembolso.</translation>
    </message>
    <message numerus="yes">
        <source>%ld bills</source>
        <translation>
            <numerusform>%ld factura de proveedor</numerusform>
            <numerusform>%ld facturas de proveedor</numerusform>
        </translation>
    </message>
    <message>
        <source>%ld d</source>
        <translation>%ld d</translation>
    </message>
    <message numerus="yes">
        <source>%ld days</source>
        <translation>
            <numerusform>%ld día</numerusform>
            <numerusform>%ld días</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld days before</source>
        <translation>
            <numerusform>%ld día antes</numerusform>
            <numerusform>%ld días antes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld days late</source>
        <translation>
            <numerusform>%ld día de retraso</numerusform>
            <numerusform>%ld días de retraso</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld days left</source>
        <translation>
            <numerusform>queda %ld día</numerusform>
            <numerusform>quedan %ld días</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld days to pay once issued</source>
        <translation>
            <numerusform>%ld día para pagar una vez emitida</numerusform>
            <numerusform>%ld días para pagar una vez emitida</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld drafts</source>
        <translation>
            <numerusform>%ld borrador</numerusform>
            <numerusform>%ld borradores</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld invoices</source>
        <translation>
            <numerusform>%ld factura</numerusform>
            <numerusform>%ld facturas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld open</source>
        <translation>
            <numerusform>%ld abierta</numerusform>
            <numerusform>%ld abiertas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld pages · not saved yet</source>
        <translation>
            <numerusform>%ld página · aún sin guardar</numerusform>
            <numerusform>%ld páginas · aún sin guardar</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld paid</source>
        <translation>
            <numerusform>%ld pagada</numerusform>
            <numerusform>%ld pagadas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld quotes</source>
        <translation>
            <numerusform>%ld presupuesto</numerusform>
            <numerusform>%ld presupuestos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld terms</source>
        <translation>
            <numerusform>%ld plazo</numerusform>
            <numerusform>%ld plazos</numerusform>
        </translation>
    </message>
    <message>
        <source>10% or 500</source>
        <translation>10 % o 500</translation>
    </message>
    <message>
        <source>2 weeks</source>
        <translation>2 semanas</translation>
    </message>
    <message>
        <source>A friendly reminder that invoice %@ for %@ is due on %@.</source>
        <translation>Le recordamos amablemente que la factura %@ por %@ vence el %@.</translation>
    </message>
    <message>
        <source>A friendly reminder that invoice %@ for %@ was due on %@.</source>
        <translation>Le recordamos amablemente que la factura %@ por %@ venció el %@.</translation>
    </message>
    <message>
        <source>A quote is the price you send before the work starts. When the customer says yes, turn it into an invoice in one click.</source>
        <translation>Un presupuesto es el precio que envías antes de empezar el trabajo. Cuando el cliente acepte, conviértelo en factura con un clic.</translation>
    </message>
    <message>
        <source>A quote isn’t in your books. When the customer says yes, turn it into an invoice.</source>
        <translation>Un presupuesto no está en tus libros. Cuando el cliente acepte, conviértelo en factura.</translation>
    </message>
    <message>
        <source>Accepted</source>
        <translation>Aceptado</translation>
    </message>
    <message>
        <source>Accepted this year</source>
        <translation>Aceptados este año</translation>
    </message>
    <message>
        <source>Accepted · became %@</source>
        <translation>Aceptado · se convirtió en %@</translation>
    </message>
    <message>
        <source>Add a line with a price first. The terms split the invoice total, so there’s nothing to split yet.</source>
        <translation>Añade primero una línea con precio. Los plazos dividen el total de la factura, así que aún no hay nada que dividir.</translation>
    </message>
    <message>
        <source>Add discount</source>
        <translation>Añadir descuento</translation>
    </message>
    <message>
        <source>Add line</source>
        <translation>Añadir línea</translation>
    </message>
    <message>
        <source>Add term</source>
        <translation>Añadir plazo</translation>
    </message>
    <message>
        <source>Adds up to %@</source>
        <translation>Suma %@</translation>
    </message>
    <message>
        <source>All [invoices tab]</source>
        <translation>Todas</translation>
    </message>
    <message>
        <source>All brands</source>
        <translation>Todas las marcas</translation>
    </message>
    <message>
        <source>All customers</source>
        <translation>Todos los clientes</translation>
    </message>
    <message>
        <source>All vendors</source>
        <translation>Todos los proveedores</translation>
    </message>
    <message>
        <source>Amounts are locked</source>
        <translation>Los importes están bloqueados</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>Awaiting reply</source>
        <translation>Esperando respuesta</translation>
    </message>
    <message>
        <source>Awaiting reply · valid until %@ · %@</source>
        <translation>Esperando respuesta · válido hasta el %@ · %@</translation>
    </message>
    <message>
        <source>Balance %@</source>
        <translation>Saldo %@</translation>
    </message>
    <message>
        <source>Bill date</source>
        <translation>Fecha de la factura</translation>
    </message>
    <message>
        <source>Bill each term on its date</source>
        <translation>Facturar cada plazo en su fecha</translation>
    </message>
    <message>
        <source>Bill the whole amount now</source>
        <translation>Facturar todo el importe ahora</translation>
    </message>
    <message>
        <source>Billed</source>
        <translation>Facturado</translation>
    </message>
    <message>
        <source>Billed on %@</source>
        <translation>Facturado el %@</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Audaz</translation>
    </message>
    <message>
        <source>Booked</source>
        <translation>Contabilizado</translation>
    </message>
    <message>
        <source>Booked to %@</source>
        <translation>Contabilizado en %@</translation>
    </message>
    <message>
        <source>Booked when issued (%@)</source>
        <translation>Contabilizado al emitir (%@)</translation>
    </message>
    <message>
        <source>Change in Invoice design</source>
        <translation>Cambiar en el diseño de factura</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Clásico</translation>
    </message>
    <message>
        <source>Clear filters</source>
        <translation>Borrar filtros</translation>
    </message>
    <message>
        <source>Correct an issued bill</source>
        <translation>Corregir una factura de proveedor registrada</translation>
    </message>
    <message>
        <source>Correct an issued invoice</source>
        <translation>Corregir una factura emitida</translation>
    </message>
    <message>
        <source>Couldn’t delete</source>
        <translation>No se pudo eliminar</translation>
    </message>
    <message>
        <source>Couldn’t issue %@</source>
        <translation>No se pudo emitir %@</translation>
    </message>
    <message>
        <source>Couldn’t record the payment</source>
        <translation>No se pudo registrar el pago</translation>
    </message>
    <message>
        <source>Couldn’t record the refund</source>
        <translation>No se pudo registrar el reembolso</translation>
    </message>
    <message>
        <source>Couldn’t remove the payment</source>
        <translation>No se pudo quitar el pago</translation>
    </message>
    <message>
        <source>Couldn’t save</source>
        <translation>No se pudo guardar</translation>
    </message>
    <message>
        <source>Couldn’t save %@</source>
        <translation>No se pudo guardar %@</translation>
    </message>
    <message>
        <source>Couldn’t void %@</source>
        <translation>No se pudo anular %@</translation>
    </message>
    <message>
        <source>Create an invoice, issue it to post it to your books, then record payments as they arrive.</source>
        <translation>Crea una factura, emítela para registrarla en tus libros y luego registra los cobros a medida que lleguen.</translation>
    </message>
    <message>
        <source>Create draft</source>
        <translation>Crear borrador</translation>
    </message>
    <message>
        <source>Credit date</source>
        <translation>Fecha de la nota</translation>
    </message>
    <message>
        <source>Credit note %@ · %@</source>
        <translation>Nota de crédito %@ · %@</translation>
    </message>
    <message>
        <source>Credit note for</source>
        <translation>Nota de crédito de</translation>
    </message>
    <message>
        <source>Credit note for %@</source>
        <translation>Nota de crédito de %@</translation>
    </message>
    <message>
        <source>Credit notes</source>
        <translation>Notas de crédito</translation>
    </message>
    <message>
        <source>Credit note…</source>
        <translation>Nota de crédito…</translation>
    </message>
    <message>
        <source>Credits %@ · %@</source>
        <translation>Abona %@ · %@</translation>
    </message>
    <message>
        <source>Credits came after it was paid in full · you owe it back</source>
        <translation>Las notas de crédito llegaron tras el pago total · debes devolverlo</translation>
    </message>
    <message>
        <source>Credits came after the invoice was paid in full. Record the refund when you send the money back.</source>
        <translation>Las notas de crédito llegaron después de cobrarse la factura por completo. Registra el reembolso cuando devuelvas el dinero.</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Moneda</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Diario</translation>
    </message>
    <message>
        <source>Declined</source>
        <translation>Rechazado</translation>
    </message>
    <message>
        <source>Delete draft…</source>
        <translation>Eliminar borrador…</translation>
    </message>
    <message>
        <source>Delete quote…</source>
        <translation>Eliminar presupuesto…</translation>
    </message>
    <message numerus="yes">
        <source>Draft · %ld days to pay once issued</source>
        <translation>
            <numerusform>Borrador · %ld día para pagar una vez emitida</numerusform>
            <numerusform>Borrador · %ld días para pagar una vez emitida</numerusform>
        </translation>
    </message>
    <message>
        <source>Draft · due %@ once entered</source>
        <translation>Borrador · vence el %@ una vez registrada</translation>
    </message>
    <message>
        <source>Draft. It isn’t in your books until you enter it, so nothing is owed yet.</source>
        <translation>Borrador. No está en tus libros hasta que lo registres, así que aún no se debe nada.</translation>
    </message>
    <message>
        <source>Draft. It isn’t in your books until you issue it, so nothing is owed yet.</source>
        <translation>Borrador. No está en tus libros hasta que lo emitas, así que aún no se debe nada.</translation>
    </message>
    <message>
        <source>Drafted by %@. It isn’t in your books until you enter it.</source>
        <translation>Redactado por %@. No está en tus libros hasta que lo registres.</translation>
    </message>
    <message>
        <source>Drafted by %@. It isn’t sent or in your books until you issue it.</source>
        <translation>Redactado por %@. No se envía ni está en tus libros hasta que lo emitas.</translation>
    </message>
    <message>
        <source>Drafts</source>
        <translation>Borradores</translation>
    </message>
    <message>
        <source>Due back after this</source>
        <translation>Pendiente de devolver después</translation>
    </message>
    <message>
        <source>Due date</source>
        <translation>Fecha de vencimiento</translation>
    </message>
    <message>
        <source>Due in</source>
        <translation>Vence en</translation>
    </message>
    <message>
        <source>Due in 7 days</source>
        <translation>Vence en 7 días</translation>
    </message>
    <message>
        <source>Due in 7, 15, 30 or 45 days</source>
        <translation>Vence en 7, 15, 30 o 45 días</translation>
    </message>
    <message>
        <source>Due today</source>
        <translation>Vence hoy</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplicar</translation>
    </message>
    <message>
        <source>Each term is billed on its date: it becomes income and is owed then.</source>
        <translation>Cada plazo se factura en su fecha: entonces pasa a ser ingreso y se debe.</translation>
    </message>
    <message>
        <source>Edit %@</source>
        <translation>Editar %@</translation>
    </message>
    <message>
        <source>Edit details</source>
        <translation>Editar detalles</translation>
    </message>
    <message>
        <source>Edit rate</source>
        <translation>Editar tipo</translation>
    </message>
    <message>
        <source>Email reminder</source>
        <translation>Recordatorio por correo</translation>
    </message>
    <message>
        <source>Enter a bill when it arrives, then record the payment when you pay it.</source>
        <translation>Registra una factura de proveedor cuando llegue y luego el pago cuando la pagues.</translation>
    </message>
    <message>
        <source>Enter bill</source>
        <translation>Registrar factura de proveedor</translation>
    </message>
    <message>
        <source>Enter vendor credit</source>
        <translation>Registrar nota de crédito del proveedor</translation>
    </message>
    <message>
        <source>Every</source>
        <translation>Cada</translation>
    </message>
    <message numerus="yes">
        <source>Every %ld days</source>
        <translation>
            <numerusform>Cada día</numerusform>
            <numerusform>Cada %ld días</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Every %ld months</source>
        <translation>
            <numerusform>Cada mes</numerusform>
            <numerusform>Cada %ld meses</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Every %ld weeks</source>
        <translation>
            <numerusform>Cada semana</numerusform>
            <numerusform>Cada %ld semanas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Every %ld years</source>
        <translation>
            <numerusform>Cada año</numerusform>
            <numerusform>Cada %ld años</numerusform>
        </translation>
    </message>
    <message>
        <source>Every 2 weeks</source>
        <translation>Cada 2 semanas</translation>
    </message>
    <message>
        <source>Exchange gain</source>
        <translation>Ganancia cambiaria</translation>
    </message>
    <message>
        <source>Exchange loss</source>
        <translation>Pérdida cambiaria</translation>
    </message>
    <message>
        <source>Expired</source>
        <translation>Caducado</translation>
    </message>
    <message>
        <source>Expired %@</source>
        <translation>Caducado el %@</translation>
    </message>
    <message>
        <source>First due</source>
        <translation>Primer vencimiento</translation>
    </message>
    <message>
        <source>For bill</source>
        <translation>De la factura de proveedor</translation>
    </message>
    <message>
        <source>For goods or finished work. All income today; the terms only set when it’s paid.</source>
        <translation>Para bienes o trabajo terminado. Todo el ingreso hoy; los plazos solo fijan cuándo se paga.</translation>
    </message>
    <message>
        <source>For work done over time. Each term becomes income, and is owed, on its own date.</source>
        <translation>Para trabajo realizado a lo largo del tiempo. Cada plazo pasa a ser ingreso, y se debe, en su fecha.</translation>
    </message>
    <message>
        <source>Formal</source>
        <translation>Formal</translation>
    </message>
    <message>
        <source>Full refund</source>
        <translation>Reembolso total</translation>
    </message>
    <message>
        <source>Hi,</source>
        <translation>Hola:</translation>
    </message>
    <message>
        <source>If you’ve already paid, thank you, and please ignore this note.</source>
        <translation>Si ya ha pagado, gracias, y por favor ignore este mensaje.</translation>
    </message>
    <message numerus="yes">
        <source>In %ld days</source>
        <translation>
            <numerusform>En %ld día</numerusform>
            <numerusform>En %ld días</numerusform>
        </translation>
    </message>
    <message>
        <source>Into account</source>
        <translation>A la cuenta</translation>
    </message>
    <message>
        <source>Issue</source>
        <translation>Emitir</translation>
    </message>
    <message>
        <source>Issue as %@</source>
        <translation>Emitir como %@</translation>
    </message>
    <message>
        <source>Issue credit note</source>
        <translation>Emitir nota de crédito</translation>
    </message>
    <message>
        <source>Issued before these books started, so it’s part of the opening balances.</source>
        <translation>Emitida antes del inicio de estos libros, así que forma parte de los saldos iniciales.</translation>
    </message>
    <message>
        <source>Issued, then voided</source>
        <translation>Emitida y luego anulada</translation>
    </message>
    <message>
        <source>It lowers what %@ owes on %@; it isn’t money in or out.</source>
        <translation>Reduce lo que %@ debe en %@; no es dinero que entra ni sale.</translation>
    </message>
    <message>
        <source>It lowers what you owe %@ on %@; it isn’t money in or out.</source>
        <translation>Reduce lo que debes a %@ en %@; no es dinero que entra ni sale.</translation>
    </message>
    <message>
        <source>Its bank entry %@ in %@ is voided, and %@ shows the amount as due again. Undo it from Activity if this was a mistake.</source>
        <translation>Se anula su asiento bancario %@ en %@ y %@ vuelve a mostrar el importe como pendiente. Deshazlo desde Actividad si fue un error.</translation>
    </message>
    <message>
        <source>Its entry is voided and the credit comes off the document it reduced. A voided document can’t be issued again.</source>
        <translation>Se anula su asiento y el abono sale del documento que reducía. Un documento anulado no puede volver a emitirse.</translation>
    </message>
    <message>
        <source>Its entry is voided, so it drops out of the books. A voided document can’t be issued again; create a new one instead.</source>
        <translation>Se anula su asiento, así que sale de los libros. Un documento anulado no puede volver a emitirse; crea uno nuevo.</translation>
    </message>
    <message>
        <source>Journal entry %@</source>
        <translation>Asiento %@</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etiqueta</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Language and currency come from %@’s contact.</source>
        <translation>El idioma y la moneda vienen del contacto de %@.</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Más adelante</translation>
    </message>
    <message>
        <source>Left after this payment</source>
        <translation>Pendiente tras este pago</translation>
    </message>
    <message>
        <source>Left to collect</source>
        <translation>Pendiente de cobro</translation>
    </message>
    <message>
        <source>Left to collect now</source>
        <translation>Pendiente de cobro ahora</translation>
    </message>
    <message>
        <source>Left to collect · due %@ · %@</source>
        <translation>Pendiente de cobro · vence el %@ · %@</translation>
    </message>
    <message>
        <source>Left to pay now</source>
        <translation>Pendiente de pago ahora</translation>
    </message>
    <message>
        <source>Left to pay · due %@ · %@</source>
        <translation>Pendiente de pago · vence el %@ · %@</translation>
    </message>
    <message>
        <source>Made</source>
        <translation>Creado</translation>
    </message>
    <message>
        <source>Made by %@ · you can undo it in Activity</source>
        <translation>Hecho por %@ · puedes deshacerlo en Actividad</translation>
    </message>
    <message>
        <source>Mark declined</source>
        <translation>Marcar como rechazado</translation>
    </message>
    <message>
        <source>Marks %@ paid</source>
        <translation>Marca %@ como pagada</translation>
    </message>
    <message>
        <source>Minimal</source>
        <translation>Minimalista</translation>
    </message>
    <message>
        <source>Modern</source>
        <translation>Moderno</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mes</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Mensual</translation>
    </message>
    <message>
        <source>New quote</source>
        <translation>Nuevo presupuesto</translation>
    </message>
    <message>
        <source>No bills match</source>
        <translation>Ninguna factura de proveedor coincide</translation>
    </message>
    <message>
        <source>No bills yet</source>
        <translation>Aún no hay facturas de proveedor</translation>
    </message>
    <message>
        <source>No customer</source>
        <translation>Sin cliente</translation>
    </message>
    <message>
        <source>No drafts. A new document stays a draft until you issue it.</source>
        <translation>No hay borradores. Un documento nuevo sigue siendo borrador hasta que lo emitas.</translation>
    </message>
    <message>
        <source>No invoices match</source>
        <translation>Ninguna factura coincide</translation>
    </message>
    <message>
        <source>No invoices yet</source>
        <translation>Aún no hay facturas</translation>
    </message>
    <message>
        <source>No payments yet</source>
        <translation>Aún no hay pagos</translation>
    </message>
    <message>
        <source>No quotes yet</source>
        <translation>Aún no hay presupuestos</translation>
    </message>
    <message>
        <source>No rate for this date yet. Type how many %@ make one %@.</source>
        <translation>Aún no hay tipo para esta fecha. Escribe cuántos %@ equivalen a un %@.</translation>
    </message>
    <message>
        <source>No vendor</source>
        <translation>Sin proveedor</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>Note on the bill</source>
        <translation>Nota de la factura de proveedor</translation>
    </message>
    <message>
        <source>Note on the invoice</source>
        <translation>Nota en la factura</translation>
    </message>
    <message>
        <source>Nothing here</source>
        <translation>Nada por aquí</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Número</translation>
    </message>
    <message>
        <source>Number it on issue</source>
        <translation>Numerar al emitir</translation>
    </message>
    <message>
        <source>One invoice paid in parts. Each term has its own due date, so a late term is flagged on its own.</source>
        <translation>Una factura pagada por partes. Cada plazo tiene su propio vencimiento, así que un plazo atrasado se marca por separado.</translation>
    </message>
    <message>
        <source>Open %@</source>
        <translation>Abrir %@</translation>
    </message>
    <message>
        <source>Optional, e.g. payment details</source>
        <translation>Opcional, p. ej. datos de pago</translation>
    </message>
    <message>
        <source>Optional, e.g. the customer’s purchase order</source>
        <translation>Opcional, p. ej. la orden de compra del cliente</translation>
    </message>
    <message>
        <source>Outstanding</source>
        <translation>Pendiente</translation>
    </message>
    <message>
        <source>Overdue</source>
        <translation>Vencidas</translation>
    </message>
    <message>
        <source>Paid %@</source>
        <translation>Pagada el %@</translation>
    </message>
    <message>
        <source>Paid [tab]</source>
        <translation>Pagadas</translation>
    </message>
    <message>
        <source>Paid at this rate</source>
        <translation>Pagado a este tipo</translation>
    </message>
    <message>
        <source>Paid from</source>
        <translation>Pagado desde</translation>
    </message>
    <message>
        <source>Paid in full</source>
        <translation>Pagada por completo</translation>
    </message>
    <message>
        <source>Paid in full on %@</source>
        <translation>Pagada por completo el %@</translation>
    </message>
    <message>
        <source>Paid last 30 days</source>
        <translation>Pagado en los últimos 30 días</translation>
    </message>
    <message>
        <source>Paid on</source>
        <translation>Pagado el</translation>
    </message>
    <message>
        <source>Paid · %@</source>
        <translation>Pagada · %@</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>Papel</translation>
    </message>
    <message>
        <source>Part paid · %@ left</source>
        <translation>Pagada en parte · quedan %@</translation>
    </message>
    <message>
        <source>Pay all</source>
        <translation>Pagar todo</translation>
    </message>
    <message>
        <source>Pay all [money in]</source>
        <translation>Importe total</translation>
    </message>
    <message>
        <source>Payments</source>
        <translation>Pagos</translation>
    </message>
    <message>
        <source>Payments and credits</source>
        <translation>Pagos y notas de crédito</translation>
    </message>
    <message>
        <source>Preview at full size</source>
        <translation>Vista previa a tamaño completo</translation>
    </message>
    <message>
        <source>Preview credit note</source>
        <translation>Vista previa de la nota de crédito</translation>
    </message>
    <message>
        <source>Preview invoice</source>
        <translation>Vista previa de la factura</translation>
    </message>
    <message>
        <source>Preview quote</source>
        <translation>Vista previa del presupuesto</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Precio</translation>
    </message>
    <message>
        <source>Prints in</source>
        <translation>Se imprime en</translation>
    </message>
    <message>
        <source>Quarter</source>
        <translation>Trimestre</translation>
    </message>
    <message>
        <source>Quarterly</source>
        <translation>Trimestral</translation>
    </message>
    <message>
        <source>Quote made</source>
        <translation>Presupuesto creado</translation>
    </message>
    <message>
        <source>Quotes</source>
        <translation>Presupuestos</translation>
    </message>
    <message>
        <source>Rate · %@ per %@</source>
        <translation>Tipo · %@ por %@</translation>
    </message>
    <message>
        <source>Reason on the credit note</source>
        <translation>Motivo en la nota de crédito</translation>
    </message>
    <message>
        <source>Received at this rate</source>
        <translation>Recibido a este tipo</translation>
    </message>
    <message>
        <source>Received into</source>
        <translation>Recibido en</translation>
    </message>
    <message>
        <source>Received on</source>
        <translation>Recibido el</translation>
    </message>
    <message>
        <source>Received · %@</source>
        <translation>Recibido · %@</translation>
    </message>
    <message>
        <source>Record it</source>
        <translation>Registrarlo</translation>
    </message>
    <message>
        <source>Record refund to %@</source>
        <translation>Registrar reembolso a %@</translation>
    </message>
    <message>
        <source>Recurring · %ld</source>
        <translation>Recurrentes · %ld</translation>
    </message>
    <message>
        <source>Ref %@</source>
        <translation>Ref. %@</translation>
    </message>
    <message>
        <source>Reference or PO number</source>
        <translation>Referencia o n.º de pedido</translation>
    </message>
    <message>
        <source>Refund due now</source>
        <translation>Reembolso pendiente ahora</translation>
    </message>
    <message>
        <source>Refund due to you</source>
        <translation>Reembolso a tu favor</translation>
    </message>
    <message>
        <source>Refund due · you owe this back</source>
        <translation>Reembolso pendiente · debes devolverlo</translation>
    </message>
    <message>
        <source>Refund · %@</source>
        <translation>Reembolso · %@</translation>
    </message>
    <message>
        <source>Remind me</source>
        <translation>Recordármelo</translation>
    </message>
    <message>
        <source>Reminder: %@ due %@</source>
        <translation>Recordatorio: %@ vence el %@</translation>
    </message>
    <message>
        <source>Remove payment</source>
        <translation>Quitar pago</translation>
    </message>
    <message>
        <source>Remove refund</source>
        <translation>Quitar reembolso</translation>
    </message>
    <message>
        <source>Remove the payment of %@?</source>
        <translation>¿Quitar el pago de %@?</translation>
    </message>
    <message>
        <source>Remove the refund of %@?</source>
        <translation>¿Quitar el reembolso de %@?</translation>
    </message>
    <message>
        <source>Reopen</source>
        <translation>Reabrir</translation>
    </message>
    <message>
        <source>Repeat this bill…</source>
        <translation>Repetir esta factura de proveedor…</translation>
    </message>
    <message>
        <source>Repeat this invoice…</source>
        <translation>Repetir esta factura…</translation>
    </message>
    <message>
        <source>Repeating</source>
        <translation>Recurrente</translation>
    </message>
    <message>
        <source>Repeating bills · next 30 days</source>
        <translation>Facturas de proveedores recurrentes · próximos 30 días</translation>
    </message>
    <message>
        <source>Repeating payments that aren’t bills, like payroll (%@ a month), live in Recurring.</source>
        <translation>Los pagos recurrentes que no son facturas de proveedores, como las nóminas (%@ al mes), están en Recurrentes.</translation>
    </message>
    <message>
        <source>Request</source>
        <translation>Solicitar</translation>
    </message>
    <message>
        <source>Save &amp; enter</source>
        <translation>Guardar y registrar</translation>
    </message>
    <message>
        <source>Save &amp; issue</source>
        <translation>Guardar y emitir</translation>
    </message>
    <message>
        <source>Save &amp; issue as %@</source>
        <translation>Guardar y emitir como %@</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>Guardar cambios</translation>
    </message>
    <message>
        <source>Save correction</source>
        <translation>Guardar corrección</translation>
    </message>
    <message>
        <source>Save draft</source>
        <translation>Guardar borrador</translation>
    </message>
    <message>
        <source>Save mine</source>
        <translation>Guardar la mía</translation>
    </message>
    <message>
        <source>Save quote</source>
        <translation>Guardar presupuesto</translation>
    </message>
    <message>
        <source>Saved as a draft. Enter it to post it to your books.</source>
        <translation>Se guarda como borrador. Regístralo para llevarlo a tus libros.</translation>
    </message>
    <message>
        <source>Saved as a draft. Issue it to post it to your books.</source>
        <translation>Se guarda como borrador. Emítelo para llevarlo a tus libros.</translation>
    </message>
    <message>
        <source>Saving posts a corrected entry and voids the old one. %@ keeps its number, and you can undo it from Activity. The PDF updates too.</source>
        <translation>Al guardar se registra un asiento corregido y se anula el anterior. %@ conserva su número y puedes deshacerlo desde Actividad. El PDF también se actualiza.</translation>
    </message>
    <message>
        <source>Scheduled</source>
        <translation>Programado</translation>
    </message>
    <message>
        <source>Settles %@</source>
        <translation>Liquida %@</translation>
    </message>
    <message>
        <source>Someone else saved a change to it after you opened this editor. Save yours over it, or cancel and look at their change first.</source>
        <translation>Otra persona guardó un cambio después de que abrieras este editor. Guarda el tuyo encima, o cancela y revisa primero su cambio.</translation>
    </message>
    <message>
        <source>Split into payments</source>
        <translation>Dividir en pagos</translation>
    </message>
    <message>
        <source>Spread evenly</source>
        <translation>Repartir por igual</translation>
    </message>
    <message>
        <source>Still owed after</source>
        <translation>Pendiente después</translation>
    </message>
    <message>
        <source>Takes money off %@. Up to %@ can be credited; if more was paid, a refund becomes due.</source>
        <translation>Descuenta de %@. Se pueden abonar hasta %@; si se pagó más, corresponde un reembolso.</translation>
    </message>
    <message>
        <source>Tax</source>
        <translation>Impuesto</translation>
    </message>
    <message>
        <source>Term %ld of %ld · due %@ · %@</source>
        <translation>Plazo %ld de %ld · vence el %@ · %@</translation>
    </message>
    <message>
        <source>The whole amount was billed when issued; the terms set when it’s paid.</source>
        <translation>Todo el importe se facturó al emitir; los plazos fijan cuándo se paga.</translation>
    </message>
    <message>
        <source>This payment</source>
        <translation>Este pago</translation>
    </message>
    <message>
        <source>This refund</source>
        <translation>Este reembolso</translation>
    </message>
    <message>
        <source>To collect</source>
        <translation>Por cobrar</translation>
    </message>
    <message>
        <source>To pay</source>
        <translation>Por pagar</translation>
    </message>
    <message>
        <source>Total %@</source>
        <translation>Total %@</translation>
    </message>
    <message>
        <source>Try another name, number or filter.</source>
        <translation>Prueba con otro nombre, número o filtro.</translation>
    </message>
    <message>
        <source>Turn into invoice</source>
        <translation>Convertir en factura</translation>
    </message>
    <message>
        <source>Type 10% for a percentage, or an amount off the line.</source>
        <translation>Escribe 10 % para un porcentaje, o un importe a descontar de la línea.</translation>
    </message>
    <message>
        <source>Type a number</source>
        <translation>Escribe un número</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <source>Unpaid [tab]</source>
        <translation>Sin pagar</translation>
    </message>
    <message>
        <source>Vendor credit %@ · %@</source>
        <translation>Nota de crédito del proveedor %@ · %@</translation>
    </message>
    <message>
        <source>Vendor credit for %@</source>
        <translation>Nota de crédito del proveedor de %@</translation>
    </message>
    <message>
        <source>Vendor credit · takes %@ off %@</source>
        <translation>Nota de crédito del proveedor · descuenta %@ de %@</translation>
    </message>
    <message>
        <source>Vendor credits</source>
        <translation>Notas de crédito de proveedores</translation>
    </message>
    <message>
        <source>Vendor credit…</source>
        <translation>Nota de crédito del proveedor…</translation>
    </message>
    <message>
        <source>Void</source>
        <translation>Anular</translation>
    </message>
    <message>
        <source>Void %@?</source>
        <translation>¿Anular %@?</translation>
    </message>
    <message>
        <source>Voided · not owed, not in your books</source>
        <translation>Anulada · no se debe, no está en tus libros</translation>
    </message>
    <message>
        <source>Voided · “%@”. It stays here, crossed out, and doesn’t count.</source>
        <translation>Anulada · «%@». Se queda aquí tachada y no cuenta.</translation>
    </message>
    <message>
        <source>Voided. It stays here, crossed out, and doesn’t count.</source>
        <translation>Anulada. Se queda aquí tachada y no cuenta.</translation>
    </message>
    <message>
        <source>Void…</source>
        <translation>Anular…</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Semana</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Semanal</translation>
    </message>
    <message>
        <source>What it’s for</source>
        <translation>Concepto</translation>
    </message>
    <message>
        <source>Will be %@ on issue</source>
        <translation>Será %@ al emitir</translation>
    </message>
    <message>
        <source>Written</source>
        <translation>Se escribe</translation>
    </message>
    <message>
        <source>Yearly</source>
        <translation>Anual</translation>
    </message>
    <message>
        <source>a rate you typed</source>
        <translation>un tipo que escribiste</translation>
    </message>
    <message>
        <source>back to you</source>
        <translation>a devolverte</translation>
    </message>
    <message>
        <source>days</source>
        <translation>días</translation>
    </message>
    <message>
        <source>e.g. Deposit</source>
        <translation>p. ej., Anticipo</translation>
    </message>
    <message>
        <source>e.g. Hours not delivered in October</source>
        <translation>p. ej., Horas no prestadas en octubre</translation>
    </message>
    <message numerus="yes">
        <source>expired %ld days ago</source>
        <translation>
            <numerusform>caducó hace %ld día</numerusform>
            <numerusform>caducó hace %ld días</numerusform>
        </translation>
    </message>
    <message>
        <source>from your rates of %@</source>
        <translation>de tus tipos del %@</translation>
    </message>
    <message numerus="yes">
        <source>in %ld days</source>
        <translation>
            <numerusform>en %ld día</numerusform>
            <numerusform>en %ld días</numerusform>
        </translation>
    </message>
    <message>
        <source>in 1 day</source>
        <translation>en 1 día</translation>
    </message>
    <message>
        <source>issued %@</source>
        <translation>emitida el %@</translation>
    </message>
    <message>
        <source>last day</source>
        <translation>último día</translation>
    </message>
    <message>
        <source>less %@</source>
        <translation>menos %@</translation>
    </message>
    <message>
        <source>made %@</source>
        <translation>creado el %@</translation>
    </message>
    <message>
        <source>no reply</source>
        <translation>sin respuesta</translation>
    </message>
    <message>
        <source>not in totals</source>
        <translation>fuera de los totales</translation>
    </message>
    <message>
        <source>not in your books</source>
        <translation>no están en tus libros</translation>
    </message>
    <message>
        <source>of %@ left</source>
        <translation>de %@ pendientes</translation>
    </message>
    <message>
        <source>owed back to them</source>
        <translation>a devolverles</translation>
    </message>
    <message>
        <source>paid in full</source>
        <translation>pagada por completo</translation>
    </message>
    <message>
        <source>same day</source>
        <translation>el mismo día</translation>
    </message>
    <message>
        <source>settled</source>
        <translation>liquidado</translation>
    </message>
    <message>
        <source>today</source>
        <translation>hoy</translation>
    </message>
    <message>
        <source>turned into %@</source>
        <translation>convertido en %@</translation>
    </message>
    <message>
        <source>unit</source>
        <translation>unidad</translation>
    </message>
    <message numerus="yes">
        <source>valid %ld more days</source>
        <translation>
            <numerusform>válido %ld día más</numerusform>
            <numerusform>válido %ld días más</numerusform>
        </translation>
    </message>
    <message>
        <source>valid 1 more day</source>
        <translation>válido 1 día más</translation>
    </message>
    <message>
        <source>valid until today</source>
        <translation>válido hasta hoy</translation>
    </message>
    <message>
        <source>≈ %@ at %@ · rate of %@</source>
        <translation>≈ %@ a %@ · tipo del %@</translation>
    </message>
    <message>
        <source>Search customer, number or reference</source>
        <translation>Buscar cliente, número o referencia</translation>
    </message>
    <message>
        <source>Search vendor, number or description</source>
        <translation>Buscar proveedor, número o descripción</translation>
    </message>
    <message>
        <source>%@ belongs to %@. Change it there.</source>
        <translation>%@ pertenece a %@. Cámbialo allí.</translation>
    </message>
    <message>
        <source>%@ changed</source>
        <translation>%@ cambiado</translation>
    </message>
    <message>
        <source>%@ changed while you were editing it</source>
        <translation>%@ cambió mientras lo editabas</translation>
    </message>
    <message>
        <source>%@ has %@ open for %@, due %@.</source>
        <translation>%1$@ tiene %2$@ pendiente por %3$@, vence el %4$@.</translation>
    </message>
    <message>
        <source>%@ is already in the books. Edit it, or void it, from Transactions.</source>
        <translation>%@ ya está en los libros. Edítalo o anúlalo desde Transacciones.</translation>
    </message>
    <message>
        <source>%@ is matched to the bank statement of %@. Its amount, date and bank account can’t change unless that reconciliation is reopened.</source>
        <translation>%@ está conciliado con el extracto bancario del %@. Su importe, fecha y cuenta bancaria no pueden cambiar salvo que se reabra esa conciliación.</translation>
    </message>
    <message>
        <source>%@ is matched to the bank statement of %@. Reopen that reconciliation before voiding it.</source>
        <translation>%@ está conciliado con el extracto bancario del %@. Reabre esa conciliación antes de anularlo.</translation>
    </message>
    <message>
        <source>%@ is the payment of a filed tax return. Change it on Taxes.</source>
        <translation>%@ es el pago de una declaración de impuestos presentada. Cámbialo en Impuestos.</translation>
    </message>
    <message>
        <source>%@ isn’t recorded in the books. Edit or post it as a draft.</source>
        <translation>%@ no está registrado en los libros. Edítalo o contabilízalo como borrador.</translation>
    </message>
    <message>
        <source>%@ left the books after this editor opened. Saving puts what you typed here back in.</source>
        <translation>%@ salió de los libros después de abrir este editor. Al guardar vuelve a entrar lo que escribiste aquí.</translation>
    </message>
    <message>
        <source>%@ was made by a trade on Investments. Change the trade there.</source>
        <translation>%@ lo creó una operación en Inversiones. Cambia la operación allí.</translation>
    </message>
    <message>
        <source>%@ was removed while you were editing it</source>
        <translation>%@ se eliminó mientras lo editabas</translation>
    </message>
    <message>
        <source>%@ was voided with its invoice, payment or trade, so it comes back from there.</source>
        <translation>%@ se anuló junto con su factura, pago u operación, así que vuelve desde allí.</translation>
    </message>
    <message numerus="yes">
        <source>%ld bytes</source>
        <translation>
            <numerusform>%ld byte</numerusform>
            <numerusform>%ld bytes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld changes</source>
        <translation>
            <numerusform>%ld cambio</numerusform>
            <numerusform>%ld cambios</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld earlier changes in Activity</source>
        <translation>
            <numerusform>%ld cambio anterior en Actividad</numerusform>
            <numerusform>%ld cambios anteriores en Actividad</numerusform>
        </translation>
    </message>
    <message>
        <source>A draft. It isn’t in your books until you post it.</source>
        <translation>Un borrador. No está en tus libros hasta que lo contabilices.</translation>
    </message>
    <message>
        <source>Add category</source>
        <translation>Añadir categoría</translation>
    </message>
    <message>
        <source>Already in your books. Saving updates balances and reports and keeps the old version in History, so you can undo it.</source>
        <translation>Ya está en tus libros. Al guardar se actualizan los saldos y los informes y la versión anterior queda en el historial, para que puedas deshacerlo.</translation>
    </message>
    <message>
        <source>Amount includes tax</source>
        <translation>El importe incluye impuestos</translation>
    </message>
    <message>
        <source>Another change reached %@ after this editor opened, from an agent, an undo or another program. Saving replaces it with what you typed here.</source>
        <translation>Otro cambio llegó a %@ después de abrir este editor, de un agente, un deshacer u otro programa. Al guardar se reemplaza por lo que escribiste aquí.</translation>
    </message>
    <message>
        <source>Attach file…</source>
        <translation>Adjuntar archivo…</translation>
    </message>
    <message>
        <source>Attachments</source>
        <translation>Adjuntos</translation>
    </message>
    <message>
        <source>Balanced · debits %@ = credits %@</source>
        <translation>Cuadrado · débitos %@ = créditos %@</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Categorías</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categoría</translation>
    </message>
    <message>
        <source>Change rate</source>
        <translation>Cambiar tipo</translation>
    </message>
    <message>
        <source>Changed by %@</source>
        <translation>Cambiado por %@</translation>
    </message>
    <message>
        <source>Changed by you</source>
        <translation>Cambiado por ti</translation>
    </message>
    <message>
        <source>Changed your mind? Restore it from the entry, or undo it in Activity.</source>
        <translation>¿Cambiaste de opinión? Restáuralo desde el asiento o deshazlo en Actividad.</translation>
    </message>
    <message>
        <source>Check the amounts and rates.</source>
        <translation>Revisa los importes y los tipos de cambio.</translation>
    </message>
    <message>
        <source>Choose a category.</source>
        <translation>Elige una categoría.</translation>
    </message>
    <message>
        <source>Choose an account for the fee.</source>
        <translation>Elige una cuenta para la comisión.</translation>
    </message>
    <message>
        <source>Choose category</source>
        <translation>Elige una categoría</translation>
    </message>
    <message>
        <source>Choose receipts, PDFs or other files to keep with this record</source>
        <translation>Elige recibos, PDF u otros archivos para guardar con este registro</translation>
    </message>
    <message>
        <source>Choose the account the money leaves.</source>
        <translation>Elige la cuenta de la que sale el dinero.</translation>
    </message>
    <message>
        <source>Choose the bank account.</source>
        <translation>Elige la cuenta bancaria.</translation>
    </message>
    <message>
        <source>Choose where the money goes.</source>
        <translation>Elige adónde va el dinero.</translation>
    </message>
    <message>
        <source>Couldn’t attach</source>
        <translation>No se pudo adjuntar</translation>
    </message>
    <message>
        <source>Couldn’t copy the entry</source>
        <translation>No se pudo copiar el asiento</translation>
    </message>
    <message>
        <source>Couldn’t post the entry</source>
        <translation>No se pudo contabilizar el asiento</translation>
    </message>
    <message>
        <source>Couldn’t remove</source>
        <translation>No se pudo quitar</translation>
    </message>
    <message>
        <source>Couldn’t restore the entry</source>
        <translation>No se pudo restaurar el asiento</translation>
    </message>
    <message>
        <source>Couldn’t save the changes</source>
        <translation>No se pudieron guardar los cambios</translation>
    </message>
    <message>
        <source>Couldn’t save the draft</source>
        <translation>No se pudo guardar el borrador</translation>
    </message>
    <message>
        <source>Couldn’t void the entry</source>
        <translation>No se pudo anular el asiento</translation>
    </message>
    <message>
        <source>Debits must equal credits. Foreign-currency lines use the rate you enter.</source>
        <translation>Los débitos deben igualar a los créditos. Las líneas en moneda extranjera usan el tipo que introduces.</translation>
    </message>
    <message>
        <source>Delete draft</source>
        <translation>Eliminar borrador</translation>
    </message>
    <message>
        <source>Drafted by %@. It isn’t in your books until you post it.</source>
        <translation>Redactado por %@. No está en tus libros hasta que lo contabilices.</translation>
    </message>
    <message>
        <source>Drop more files here</source>
        <translation>Suelta más archivos aquí</translation>
    </message>
    <message>
        <source>Drop receipts or PDFs here</source>
        <translation>Suelta recibos o PDF aquí</translation>
    </message>
    <message>
        <source>Drop to attach</source>
        <translation>Suelta para adjuntar</translation>
    </message>
    <message>
        <source>Enter an amount for each category.</source>
        <translation>Introduce un importe para cada categoría.</translation>
    </message>
    <message>
        <source>Enter an amount.</source>
        <translation>Introduce un importe.</translation>
    </message>
    <message>
        <source>Enter the amount received.</source>
        <translation>Introduce el importe recibido.</translation>
    </message>
    <message>
        <source>Enter the exchange rate.</source>
        <translation>Introduce el tipo de cambio.</translation>
    </message>
    <message>
        <source>Fee</source>
        <translation>Comisión</translation>
    </message>
    <message>
        <source>Fee account</source>
        <translation>Cuenta de comisión</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Archivo no encontrado</translation>
    </message>
    <message>
        <source>Fill in the amount and accounts to see the journal lines.</source>
        <translation>Completa el importe y las cuentas para ver las líneas del asiento.</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Desde</translation>
    </message>
    <message>
        <source>From your rates for this date. Change it to match your bank.</source>
        <translation>De tus tipos para esta fecha. Cámbialo para que coincida con tu banco.</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historial</translation>
    </message>
    <message>
        <source>Holds %@</source>
        <translation>Contiene %@</translation>
    </message>
    <message>
        <source>It stays in Transactions, crossed out. It stops counting in your balances and reports.</source>
        <translation>Queda en Transacciones, tachado. Deja de contar en tus saldos e informes.</translation>
    </message>
    <message>
        <source>It was booked as an expense when the bill was entered. Recording this as an expense again would count it twice.</source>
        <translation>Se registró como gasto al introducir la factura de proveedor. Registrarlo otra vez como gasto lo contaría dos veces.</translation>
    </message>
    <message>
        <source>It was booked as income when the invoice was issued. Recording this as income again would count the sale twice.</source>
        <translation>Se registró como ingreso al emitir la factura. Registrarlo otra vez como ingreso contaría la venta dos veces.</translation>
    </message>
    <message>
        <source>It’s no longer kept with this record. The file stays in the attachments folder, and you can undo this from Activity.</source>
        <translation>Ya no se guarda con este registro. El archivo queda en la carpeta de adjuntos y puedes deshacerlo desde Actividad.</translation>
    </message>
    <message>
        <source>Journal</source>
        <translation>Diario</translation>
    </message>
    <message>
        <source>Keep as expense</source>
        <translation>Mantener como gasto</translation>
    </message>
    <message>
        <source>Keep as income</source>
        <translation>Mantener como ingreso</translation>
    </message>
    <message>
        <source>Last time: %@</source>
        <translation>La última vez: %@</translation>
    </message>
    <message>
        <source>Left to allocate: %@</source>
        <translation>Queda por asignar: %@</translation>
    </message>
    <message>
        <source>Matched to the bank statement of %@, so the amount, date and bank account stay as they are. Category, contact and description can still change.</source>
        <translation>Conciliado con el extracto bancario del %@, así que el importe, la fecha y la cuenta bancaria se quedan como están. La categoría, el contacto y la descripción aún pueden cambiar.</translation>
    </message>
    <message>
        <source>Matched to the bank statement of %@. Category, contact and description can still change; to change the amount, reopen that reconciliation.</source>
        <translation>Conciliado con el extracto bancario del %@. La categoría, el contacto y la descripción aún pueden cambiar; para cambiar el importe, reabre esa conciliación.</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>Not income or expense: it moves money between your accounts</source>
        <translation>Ni ingreso ni gasto: mueve dinero entre tus cuentas</translation>
    </message>
    <message>
        <source>Open Investments</source>
        <translation>Abrir Inversiones</translation>
    </message>
    <message>
        <source>Open Taxes</source>
        <translation>Abrir Impuestos</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Otras</translation>
    </message>
    <message>
        <source>Paid into</source>
        <translation>Ingresado en</translation>
    </message>
    <message>
        <source>Pick two different accounts.</source>
        <translation>Elige dos cuentas distintas.</translation>
    </message>
    <message>
        <source>Post</source>
        <translation>Contabilizar</translation>
    </message>
    <message>
        <source>Post entry</source>
        <translation>Contabilizar asiento</translation>
    </message>
    <message>
        <source>Rate %@ %@ per %@, from the two amounts</source>
        <translation>Tipo %@ %@ por %@, según los dos importes</translation>
    </message>
    <message>
        <source>Record a correction</source>
        <translation>Registrar una corrección</translation>
    </message>
    <message>
        <source>Record as payment for %@</source>
        <translation>Registrar como pago de %@</translation>
    </message>
    <message>
        <source>Recorded by %@</source>
        <translation>Registrado por %@</translation>
    </message>
    <message>
        <source>Recorded by a trade on Investments. Edit or delete the trade there.</source>
        <translation>Registrado por una operación en Inversiones. Edita o elimina la operación allí.</translation>
    </message>
    <message>
        <source>Recorded by you</source>
        <translation>Registrado por ti</translation>
    </message>
    <message>
        <source>Remove “%@”?</source>
        <translation>¿Quitar «%@»?</translation>
    </message>
    <message>
        <source>Removed by %@</source>
        <translation>Eliminado por %@</translation>
    </message>
    <message>
        <source>Removed by you</source>
        <translation>Eliminado por ti</translation>
    </message>
    <message>
        <source>Remove…</source>
        <translation>Quitar…</translation>
    </message>
    <message>
        <source>Reopen period…</source>
        <translation>Reabrir periodo…</translation>
    </message>
    <message>
        <source>Reopen the reconciliation that matched it before voiding.</source>
        <translation>Reabre la conciliación que lo concilió antes de anularlo.</translation>
    </message>
    <message>
        <source>Restored by %@</source>
        <translation>Restaurado por %@</translation>
    </message>
    <message>
        <source>Restored by you</source>
        <translation>Restaurado por ti</translation>
    </message>
    <message>
        <source>Save anyway</source>
        <translation>Guardar de todos modos</translation>
    </message>
    <message>
        <source>Save the books to a file before attaching files.</source>
        <translation>Guarda los libros en un archivo antes de adjuntar archivos.</translation>
    </message>
    <message>
        <source>Show in file manager</source>
        <translation>Mostrar en el gestor de archivos</translation>
    </message>
    <message>
        <source>Split across categories</source>
        <translation>Repartir entre categorías</translation>
    </message>
    <message>
        <source>Split adds up: %@ · nothing left to allocate</source>
        <translation>El reparto cuadra: %@ · no queda nada por asignar</translation>
    </message>
    <message>
        <source>Taken from the From account</source>
        <translation>Se descuenta de la cuenta de origen</translation>
    </message>
    <message>
        <source>The books are closed through %@. Reopen the period to change %@, or record a correction after it.</source>
        <translation>Los libros están cerrados hasta el %@. Reabre el periodo para cambiar %@ o registra una corrección posterior.</translation>
    </message>
    <message>
        <source>The books are closed through %@. Reopen the period to change this, or record a correction dated after it.</source>
        <translation>Los libros están cerrados hasta el %@. Reabre el periodo para cambiar esto o registra una corrección con fecha posterior.</translation>
    </message>
    <message>
        <source>The categories come to %@ more than the amount</source>
        <translation>Las categorías suman %@ más que el importe</translation>
    </message>
    <message>
        <source>They receive</source>
        <translation>Reciben</translation>
    </message>
    <message>
        <source>This is a payment on %@. Change or remove it on the bill.</source>
        <translation>Es un pago de %@. Cámbialo o quítalo en la factura de proveedor.</translation>
    </message>
    <message>
        <source>This is a payment on %@. Change or remove it on the invoice.</source>
        <translation>Es un pago de %@. Cámbialo o quítalo en la factura.</translation>
    </message>
    <message>
        <source>This is posted by %@. Change it on the bill.</source>
        <translation>Lo contabiliza %@. Cámbialo en la factura de proveedor.</translation>
    </message>
    <message>
        <source>This is posted by %@. Change it on the invoice.</source>
        <translation>Lo contabiliza %@. Cámbialo en la factura.</translation>
    </message>
    <message>
        <source>This pays a filed tax return. Change it on Taxes.</source>
        <translation>Paga una declaración de impuestos presentada. Cámbialo en Impuestos.</translation>
    </message>
    <message>
        <source>To</source>
        <translation>A</translation>
    </message>
    <message>
        <source>Total in %@</source>
        <translation>Total en %@</translation>
    </message>
    <message>
        <source>Undone</source>
        <translation>Deshechos</translation>
    </message>
    <message>
        <source>Void %@ · %@?</source>
        <translation>¿Anular %@ · %@?</translation>
    </message>
    <message>
        <source>Void entry…</source>
        <translation>Anular asiento…</translation>
    </message>
    <message>
        <source>Voided by %@</source>
        <translation>Anulado por %@</translation>
    </message>
    <message>
        <source>Voided by you</source>
        <translation>Anulado por ti</translation>
    </message>
    <message>
        <source>Voided on %@ · “%@”. It stays crossed out and doesn’t count in balances or reports.</source>
        <translation>Anulado el %@ · «%@». Queda tachado y no cuenta en saldos ni informes.</translation>
    </message>
    <message>
        <source>Voided on %@. It stays crossed out and doesn’t count in balances or reports.</source>
        <translation>Anulado el %@. Queda tachado y no cuenta en saldos ni informes.</translation>
    </message>
    <message>
        <source>Voided with its invoice, payment or trade. It doesn’t count in balances or reports.</source>
        <translation>Anulado con su factura, pago u operación. No cuenta en saldos ni informes.</translation>
    </message>
    <message>
        <source>Voided.%@ It doesn’t count in balances or reports. Restore it to put it back.</source>
        <translation>Anulado.%@ No cuenta en saldos ni informes. Restáuralo para recuperarlo.</translation>
    </message>
    <message>
        <source>Why (optional)</source>
        <translation>Por qué (opcional)</translation>
    </message>
    <message>
        <source>Will post</source>
        <translation>Se contabilizará</translation>
    </message>
    <message>
        <source>You send</source>
        <translation>Envías</translation>
    </message>
    <message>
        <source>at %@</source>
        <translation>a %@</translation>
    </message>
    <message>
        <source>e.g. Charged twice, refunded</source>
        <translation>p. ej., Cobrado dos veces, reembolsado</translation>
    </message>
    <message>
        <source>e.g. Convert USD → IDR</source>
        <translation>p. ej., Convertir USD → EUR</translation>
    </message>
    <message>
        <source>e.g. Office rent — November</source>
        <translation>p. ej., Alquiler de oficina — noviembre</translation>
    </message>
    <message>
        <source>e.g. Stripe payout</source>
        <translation>p. ej., Liquidación de Stripe</translation>
    </message>
    <message>
        <source>into %@</source>
        <translation>en %@</translation>
    </message>
    <message>
        <source>out of %@</source>
        <translation>desde %@</translation>
    </message>
    <message>
        <source>rate of %@ from your rates</source>
        <translation>tipo del %@ de tus tipos</translation>
    </message>
    <message>
        <source>rate you entered</source>
        <translation>tipo que introdujiste</translation>
    </message>
    <message>
        <source>today %@</source>
        <translation>hoy %@</translation>
    </message>
    <message>
        <source>“%@” isn’t in the attachments folder next to these books.</source>
        <translation>«%@» no está en la carpeta de adjuntos junto a estos libros.</translation>
    </message>
    <message>
        <source>%@ %@</source>
        <translation>%@ %@</translation>
    </message>
    <message>
        <source>%@ declined this request. Try rewording it, or use another model.</source>
        <translation>%@ rechazó esta solicitud. Prueba a reformularla o usa otro modelo.</translation>
    </message>
    <message>
        <source>%@ didn’t return an analysis. Try again.</source>
        <translation>%@ no devolvió ningún análisis. Inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>%@ doesn’t offer %@ any more. Pick another model at the bottom of the chat.</source>
        <translation>%@ ya no ofrece %@. Elige otro modelo en la parte inferior del chat.</translation>
    </message>
    <message>
        <source>%@ exited without a reply. Make sure you’re signed in (run `%@` once in a terminal).</source>
        <translation>%@ terminó sin responder. Comprueba que has iniciado sesión (ejecuta `%@` una vez en un terminal).</translation>
    </message>
    <message>
        <source>%@ has reached its monthly limit. Raise it in Settings → AI agents, or choose another model.</source>
        <translation>%@ ha alcanzado su límite mensual. Súbelo en Ajustes → Agentes de IA o elige otro modelo.</translation>
    </message>
    <message>
        <source>%@ isn’t installed. Install it and sign in, or choose the other app.</source>
        <translation>%@ no está instalado. Instálalo e inicia sesión, o elige la otra app.</translation>
    </message>
    <message>
        <source>%@ isn’t installed. Install it and sign in, or connect another AI app from AI agents.</source>
        <translation>%@ no está instalado. Instálalo e inicia sesión, o conecta otra app de IA desde Agentes de IA.</translation>
    </message>
    <message>
        <source>%@ so far, across every model you chat with in Kelvo. Limits per key are set in Chat models.</source>
        <translation>%@ hasta ahora, entre todos los modelos con los que chateas en Kelvo. Los límites por clave se fijan en Modelos del chat.</translation>
    </message>
    <message>
        <source>%@ this month</source>
        <translation>%@ este mes</translation>
    </message>
    <message>
        <source>%@ · %@</source>
        <translation>%@ · %@</translation>
    </message>
    <message>
        <source>%@ · models</source>
        <translation>%@ · modelos</translation>
    </message>
    <message>
        <source>%@%% of weekly limit</source>
        <translation>%@%% del límite semanal</translation>
    </message>
    <message>
        <source>%@ of weekly limit</source>
        <translation>%@ del límite semanal</translation>
    </message>
    <message numerus="yes">
        <source>%ld messages</source>
        <translation>
            <numerusform>%ld mensaje</numerusform>
            <numerusform>%ld mensajes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld models</source>
        <translation>
            <numerusform>%ld modelo</numerusform>
            <numerusform>%ld modelos</numerusform>
        </translation>
    </message>
    <message>
        <source>%ld of %ld chosen</source>
        <translation>%ld de %ld elegidos</translation>
    </message>
    <message numerus="yes">
        <source>%ld replies have no price</source>
        <translation>
            <numerusform>%ld respuesta sin precio</numerusform>
            <numerusform>%ld respuestas sin precio</numerusform>
        </translation>
    </message>
    <message>
        <source>%ld reply has no price</source>
        <translation>%ld respuesta no tiene precio</translation>
    </message>
    <message>
        <source>%ld undone</source>
        <translation>%ld deshechos</translation>
    </message>
    <message numerus="yes">
        <source>(Stopped after %ld steps. Ask again to carry on.)</source>
        <translation>
            <numerusform>(Se detuvo tras %ld paso. Vuelve a preguntar para continuar.)</numerusform>
            <numerusform>(Se detuvo tras %ld pasos. Vuelve a preguntar para continuar.)</numerusform>
        </translation>
    </message>
    <message>
        <source>(The reply was cut off at its length limit.)</source>
        <translation>(La respuesta se cortó al llegar a su límite de longitud.)</translation>
    </message>
    <message>
        <source>20.00</source>
        <translation>20.00</translation>
    </message>
    <message>
        <source>?api-version=2026-04-01</source>
        <translation>?api-version=2026-04-01</translation>
    </message>
    <message>
        <source>A small or private provider works too: choose Other provider and copy the address, format and key from its documentation.</source>
        <translation>También sirve un proveedor pequeño o privado: elige Otro proveedor y copia la dirección, el formato y la clave de su documentación.</translation>
    </message>
    <message>
        <source>AI agents</source>
        <translation>Agentes de IA</translation>
    </message>
    <message>
        <source>AI for the chat</source>
        <translation>IA para el chat</translation>
    </message>
    <message>
        <source>API format</source>
        <translation>Formato de la API</translation>
    </message>
    <message>
        <source>API key</source>
        <translation>Clave de API</translation>
    </message>
    <message>
        <source>API key · limit %@</source>
        <translation>Clave de API · límite %@</translation>
    </message>
    <message>
        <source>API key · no limit</source>
        <translation>Clave de API · sin límite</translation>
    </message>
    <message>
        <source>API keys · pay per use</source>
        <translation>Claves de API · pago por uso</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Add AI provider</source>
        <translation>Añadir proveedor de IA</translation>
    </message>
    <message>
        <source>Add an AI provider</source>
        <translation>Añadir un proveedor de IA</translation>
    </message>
    <message>
        <source>Add header</source>
        <translation>Añadir cabecera</translation>
    </message>
    <message>
        <source>Add key</source>
        <translation>Añadir clave</translation>
    </message>
    <message>
        <source>Add prices</source>
        <translation>Añadir precios</translation>
    </message>
    <message>
        <source>Add prices above so the limit can be counted.</source>
        <translation>Añade los precios arriba para que se pueda contar el límite.</translation>
    </message>
    <message>
        <source>Add the base URL to continue.</source>
        <translation>Añade la URL base para continuar.</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avanzado</translation>
    </message>
    <message>
        <source>Am I on pace for my goals?</source>
        <translation>¿Voy al ritmo de mis objetivos?</translation>
    </message>
    <message>
        <source>Another model on this computer: Ollama, LM Studio or any local server</source>
        <translation>Otro modelo en este ordenador: Ollama, LM Studio o cualquier servidor local</translation>
    </message>
    <message>
        <source>Another provider: any address, any key</source>
        <translation>Otro proveedor: cualquier dirección, cualquier clave</translation>
    </message>
    <message>
        <source>Anthropic</source>
        <translation>Anthropic</translation>
    </message>
    <message>
        <source>Anthropic format</source>
        <translation>Formato de Anthropic</translation>
    </message>
    <message>
        <source>Anthropic-compatible</source>
        <translation>Compatible con Anthropic</translation>
    </message>
    <message>
        <source>Any address, any key</source>
        <translation>Cualquier dirección, cualquier clave</translation>
    </message>
    <message>
        <source>Apps on this computer</source>
        <translation>Apps en este ordenador</translation>
    </message>
    <message>
        <source>Apps on this computer · uses your plan</source>
        <translation>Apps en este ordenador · usan tu plan</translation>
    </message>
    <message>
        <source>Apps use their own plans</source>
        <translation>Las apps usan sus propios planes</translation>
    </message>
    <message>
        <source>Azure OpenAI</source>
        <translation>Azure OpenAI</translation>
    </message>
    <message>
        <source>BY PROVIDER</source>
        <translation>POR PROVEEDOR</translation>
    </message>
    <message>
        <source>Base URL</source>
        <translation>URL base</translation>
    </message>
    <message>
        <source>Bearer token</source>
        <translation>Token Bearer</translation>
    </message>
    <message>
        <source>Change it for one chat at the bottom of the chat</source>
        <translation>Cámbialo para un chat en la parte inferior del chat</translation>
    </message>
    <message>
        <source>Changes to your books</source>
        <translation>Cambios en tus libros</translation>
    </message>
    <message>
        <source>Chat models</source>
        <translation>Modelos del chat</translation>
    </message>
    <message>
        <source>Check connection</source>
        <translation>Comprobar conexión</translation>
    </message>
    <message>
        <source>Check my tax codes</source>
        <translation>Revisa mis códigos de impuesto</translation>
    </message>
    <message>
        <source>Check the base URL. It usually ends in /v1, and Kelvo adds the rest.</source>
        <translation>Revisa la URL base. Suele terminar en /v1 y Kelvo añade el resto.</translation>
    </message>
    <message>
        <source>Check the key. If it’s right, the provider may want it sent another way: its docs say Bearer, x-api-key or a header name.</source>
        <translation>Revisa la clave. Si es correcta, puede que el proveedor la quiera de otra forma: su documentación dice Bearer, x-api-key o el nombre de una cabecera.</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>Comprobando…</translation>
    </message>
    <message>
        <source>Choose a model at the bottom of the chat, or add one in Settings → AI agents.</source>
        <translation>Elige un modelo en la parte inferior del chat o añade uno en Ajustes → Agentes de IA.</translation>
    </message>
    <message>
        <source>Choose a model for report analysis in Settings → AI agents.</source>
        <translation>Elige un modelo para el análisis de informes en Ajustes → Agentes de IA.</translation>
    </message>
    <message>
        <source>Choose what shows in the chat, and what each costs</source>
        <translation>Elige qué aparece en el chat y cuánto cuesta cada uno</translation>
    </message>
    <message>
        <source>Claude models, paid per use to Anthropic</source>
        <translation>Modelos Claude, pago por uso a Anthropic</translation>
    </message>
    <message>
        <source>Claude · Anthropic format</source>
        <translation>Claude · formato de Anthropic</translation>
    </message>
    <message>
        <source>Compare with last period</source>
        <translation>Compara con el periodo anterior</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Conectado</translation>
    </message>
    <message numerus="yes">
        <source>Connected · %ld models found</source>
        <translation>
            <numerusform>Conectado · %ld modelo encontrado</numerusform>
            <numerusform>Conectado · %ld modelos encontrados</numerusform>
        </translation>
    </message>
    <message>
        <source>Connected, but no list of models</source>
        <translation>Conectado, pero sin lista de modelos</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Copy these from the provider’s documentation</source>
        <translation>Cópialos de la documentación del proveedor</translation>
    </message>
    <message>
        <source>Costs are counted by Kelvo from what each provider reports for every message. Your provider’s bill is the final word.</source>
        <translation>Kelvo cuenta los costes a partir de lo que cada proveedor informa de cada mensaje. La factura de tu proveedor es la que manda.</translation>
    </message>
    <message>
        <source>Costs can’t be counted</source>
        <translation>No se pueden contar los costes</translation>
    </message>
    <message>
        <source>Couldn’t connect</source>
        <translation>No se pudo conectar</translation>
    </message>
    <message>
        <source>Couldn’t save the analysis</source>
        <translation>No se pudo guardar el análisis</translation>
    </message>
    <message>
        <source>Couldn’t start %@: %@</source>
        <translation>No se pudo iniciar %@: %@</translation>
    </message>
    <message>
        <source>Create one at aistudio.google.com → Get API key.</source>
        <translation>Crea una en aistudio.google.com → Get API key.</translation>
    </message>
    <message>
        <source>Create one at console.anthropic.com → API keys.</source>
        <translation>Crea una en console.anthropic.com → API keys.</translation>
    </message>
    <message>
        <source>Create one at console.groq.com → API keys.</source>
        <translation>Crea una en console.groq.com → API keys.</translation>
    </message>
    <message>
        <source>Create one at console.mistral.ai → API keys.</source>
        <translation>Crea una en console.mistral.ai → API keys.</translation>
    </message>
    <message>
        <source>Create one at openrouter.ai → Keys.</source>
        <translation>Crea una en openrouter.ai → Keys.</translation>
    </message>
    <message>
        <source>Create one at platform.deepseek.com → API keys.</source>
        <translation>Crea una en platform.deepseek.com → API keys.</translation>
    </message>
    <message>
        <source>Create one at platform.openai.com → API keys.</source>
        <translation>Crea una en platform.openai.com → API keys.</translation>
    </message>
    <message>
        <source>Create one at together.ai → Settings → API keys.</source>
        <translation>Crea una en together.ai → Settings → API keys.</translation>
    </message>
    <message>
        <source>Custom header</source>
        <translation>Cabecera personalizada</translation>
    </message>
    <message>
        <source>DeepSeek</source>
        <translation>DeepSeek</translation>
    </message>
    <message>
        <source>DeepSeek · OpenAI format</source>
        <translation>DeepSeek · formato de OpenAI</translation>
    </message>
    <message>
        <source>Draft a bill from a receipt</source>
        <translation>Prepara una factura de proveedor a partir de un recibo</translation>
    </message>
    <message>
        <source>Draft a payment reminder</source>
        <translation>Redacta un recordatorio de pago</translation>
    </message>
    <message>
        <source>Draft an entry for a bill I paid</source>
        <translation>Prepara un asiento para una factura de proveedor que pagué</translation>
    </message>
    <message>
        <source>Explain this month’s profit</source>
        <translation>Explica el beneficio de este mes</translation>
    </message>
    <message>
        <source>Explain this report</source>
        <translation>Explica este informe</translation>
    </message>
    <message>
        <source>Explain what changed this month</source>
        <translation>Explica qué cambió este mes</translation>
    </message>
    <message>
        <source>Explains reports and finds what changed</source>
        <translation>Explica los informes y encuentra qué cambió</translation>
    </message>
    <message>
        <source>Extra headers</source>
        <translation>Cabeceras adicionales</translation>
    </message>
    <message>
        <source>Extra in the address</source>
        <translation>Añadido a la dirección</translation>
    </message>
    <message>
        <source>Fast open models</source>
        <translation>Modelos abiertos rápidos</translation>
    </message>
    <message>
        <source>Find a model</source>
        <translation>Buscar un modelo</translation>
    </message>
    <message>
        <source>Find payments without an entry</source>
        <translation>Busca pagos sin asiento</translation>
    </message>
    <message>
        <source>Find uncategorised or odd entries</source>
        <translation>Busca asientos sin categoría o extraños</translation>
    </message>
    <message>
        <source>For providers that want something after the address, like Azure’s api-version.</source>
        <translation>Para proveedores que piden algo tras la dirección, como el api-version de Azure.</translation>
    </message>
    <message numerus="yes">
        <source>Found %ld models at %@.</source>
        <translation>
            <numerusform>Se encontró %ld modelo en %@.</numerusform>
            <numerusform>Se encontraron %ld modelos en %@.</numerusform>
        </translation>
    </message>
    <message>
        <source>Free</source>
        <translation>Gratis</translation>
    </message>
    <message>
        <source>From the provider’s own settings or dashboard.</source>
        <translation>En los ajustes o el panel del propio proveedor.</translation>
    </message>
    <message>
        <source>GPT models, paid per use to OpenAI</source>
        <translation>Modelos GPT, pago por uso a OpenAI</translation>
    </message>
    <message>
        <source>GPT · OpenAI format</source>
        <translation>GPT · formato de OpenAI</translation>
    </message>
    <message>
        <source>Gemini · OpenAI format</source>
        <translation>Gemini · formato de OpenAI</translation>
    </message>
    <message>
        <source>Give it a name to continue.</source>
        <translation>Ponle un nombre para continuar.</translation>
    </message>
    <message>
        <source>Google Gemini</source>
        <translation>Google Gemini</translation>
    </message>
    <message>
        <source>Groq</source>
        <translation>Groq</translation>
    </message>
    <message>
        <source>Header name</source>
        <translation>Nombre de la cabecera</translation>
    </message>
    <message>
        <source>Help me reconcile this account</source>
        <translation>Ayúdame a conciliar esta cuenta</translation>
    </message>
    <message>
        <source>How did we do this month?</source>
        <translation>¿Cómo nos ha ido este mes?</translation>
    </message>
    <message>
        <source>How long does my cash last?</source>
        <translation>¿Cuánto me dura el efectivo?</translation>
    </message>
    <message>
        <source>How much should I set aside for tax?</source>
        <translation>¿Cuánto debería apartar para impuestos?</translation>
    </message>
    <message>
        <source>How much tax should I set aside?</source>
        <translation>¿Cuántos impuestos debería apartar?</translation>
    </message>
    <message>
        <source>How to install</source>
        <translation>Cómo instalarlo</translation>
    </message>
    <message>
        <source>INPUT / 1M</source>
        <translation>ENTRADA / 1 M</translation>
    </message>
    <message>
        <source>Import a bank statement</source>
        <translation>Importa un extracto bancario</translation>
    </message>
    <message>
        <source>In the Azure portal: your resource → Keys and Endpoint. Put your resource name in the address.</source>
        <translation>En el portal de Azure: tu recurso → Keys and Endpoint. Pon el nombre de tu recurso en la dirección.</translation>
    </message>
    <message>
        <source>It can answer questions, but can’t read or change your books. Try another model in the next step.</source>
        <translation>Puede responder preguntas, pero no leer ni cambiar tus libros. Prueba otro modelo en el siguiente paso.</translation>
    </message>
    <message>
        <source>Its key is deleted from this computer’s keyring. Chats you had with it stay.</source>
        <translation>Su clave se borra del llavero de este ordenador. Los chats que tuviste con él se conservan.</translation>
    </message>
    <message>
        <source>Kelvo adds /chat/completions and /models to it.</source>
        <translation>Kelvo le añade /chat/completions y /models.</translation>
    </message>
    <message>
        <source>Kelvo adds /messages and /models to it.</source>
        <translation>Kelvo le añade /messages y /models.</translation>
    </message>
    <message>
        <source>Kept in this computer’s keyring.</source>
        <translation>Se guarda en el llavero de este ordenador.</translation>
    </message>
    <message numerus="yes">
        <source>Key works · tools work · %ld models found</source>
        <translation>
            <numerusform>La clave funciona · las herramientas funcionan · %ld modelo encontrado</numerusform>
            <numerusform>La clave funciona · las herramientas funcionan · %ld modelos encontrados</numerusform>
        </translation>
    </message>
    <message>
        <source>Key works, but the model can’t use tools</source>
        <translation>La clave funciona, pero el modelo no puede usar herramientas</translation>
    </message>
    <message>
        <source>Key ••••%@</source>
        <translation>Clave ••••%@</translation>
    </message>
    <message>
        <source>LM Studio</source>
        <translation>LM Studio</translation>
    </message>
    <message>
        <source>Local model</source>
        <translation>Modelo local</translation>
    </message>
    <message>
        <source>MESSAGES</source>
        <translation>MENSAJES</translation>
    </message>
    <message>
        <source>MODEL</source>
        <translation>MODELO</translation>
    </message>
    <message>
        <source>Many companies, one key</source>
        <translation>Muchas empresas, una clave</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Mensajes</translation>
    </message>
    <message>
        <source>Mistral</source>
        <translation>Mistral</translation>
    </message>
    <message>
        <source>Mistral · OpenAI format</source>
        <translation>Mistral · formato de OpenAI</translation>
    </message>
    <message>
        <source>Model for new chats</source>
        <translation>Modelo para chats nuevos</translation>
    </message>
    <message>
        <source>Model for report analysis</source>
        <translation>Modelo para el análisis de informes</translation>
    </message>
    <message>
        <source>Model name, as the docs write it</source>
        <translation>Nombre del modelo, tal como lo escribe la documentación</translation>
    </message>
    <message>
        <source>Models differ in what they can do. Larger ones follow accounting rules more carefully; small or cheap ones may misread a request or pick the wrong account. Whatever a model changes is marked and can be undone in Activity.</source>
        <translation>Los modelos no pueden hacer lo mismo. Los más grandes siguen las reglas contables con más cuidado; los pequeños o baratos pueden malinterpretar una petición o elegir la cuenta equivocada. Todo lo que cambia un modelo queda marcado y se puede deshacer en Actividad.</translation>
    </message>
    <message>
        <source>Monthly limit</source>
        <translation>Límite mensual</translation>
    </message>
    <message>
        <source>Most providers copy OpenAI’s format: their docs say “OpenAI-compatible”.</source>
        <translation>La mayoría de proveedores copian el formato de OpenAI: su documentación dice «compatible con OpenAI».</translation>
    </message>
    <message>
        <source>Most used</source>
        <translation>Más usado</translation>
    </message>
    <message>
        <source>No answer after %ld seconds</source>
        <translation>Sin respuesta tras %ld segundos</translation>
    </message>
    <message>
        <source>No key saved</source>
        <translation>No hay clave guardada</translation>
    </message>
    <message>
        <source>No price yet</source>
        <translation>Aún sin precio</translation>
    </message>
    <message>
        <source>Not found on this computer</source>
        <translation>No se encuentra en este ordenador</translation>
    </message>
    <message>
        <source>Not offered</source>
        <translation>No disponible</translation>
    </message>
    <message>
        <source>Nothing answered at %@ (404)</source>
        <translation>Nada respondió en %@ (404)</translation>
    </message>
    <message>
        <source>Nothing leaves this computer. Local models are usually slower and less capable than the large online ones, so results can differ: check what they change.</source>
        <translation>Nada sale de este ordenador. Los modelos locales suelen ser más lentos y menos capaces que los grandes modelos en línea, así que los resultados pueden variar: revisa lo que cambian.</translation>
    </message>
    <message>
        <source>OUTPUT / 1M</source>
        <translation>SALIDA / 1 M</translation>
    </message>
    <message>
        <source>Ollama</source>
        <translation>Ollama</translation>
    </message>
    <message>
        <source>Ollama or LM Studio, running on this computer</source>
        <translation>Ollama o LM Studio, en este ordenador</translation>
    </message>
    <message>
        <source>On this computer</source>
        <translation>En este ordenador</translation>
    </message>
    <message>
        <source>On this computer · counts toward your ChatGPT plan</source>
        <translation>En este ordenador · cuenta para tu plan de ChatGPT</translation>
    </message>
    <message>
        <source>On this computer · free</source>
        <translation>En este ordenador · gratis</translation>
    </message>
    <message>
        <source>On this computer · free, books never leave</source>
        <translation>En este ordenador · gratis, los libros no salen</translation>
    </message>
    <message>
        <source>One key for models from many companies</source>
        <translation>Una clave para modelos de muchas empresas</translation>
    </message>
    <message>
        <source>Open models</source>
        <translation>Modelos abiertos</translation>
    </message>
    <message>
        <source>OpenAI</source>
        <translation>OpenAI</translation>
    </message>
    <message>
        <source>OpenAI format</source>
        <translation>Formato de OpenAI</translation>
    </message>
    <message>
        <source>OpenAI-compatible</source>
        <translation>Compatible con OpenAI</translation>
    </message>
    <message>
        <source>OpenRouter</source>
        <translation>OpenRouter</translation>
    </message>
    <message>
        <source>Other provider</source>
        <translation>Otro proveedor</translation>
    </message>
    <message>
        <source>Paid per use to %@</source>
        <translation>Pago por uso a %@</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Paste the key</source>
        <translation>Pega la clave</translation>
    </message>
    <message>
        <source>Paste the key to continue.</source>
        <translation>Pega la clave para continuar.</translation>
    </message>
    <message>
        <source>Pick a provider to continue.</source>
        <translation>Elige un proveedor para continuar.</translation>
    </message>
    <message>
        <source>Prices are in US dollars per million tokens, from the provider’s price page. Leave them empty if you don’t know: the chat still works, it just can’t count the cost.</source>
        <translation>Los precios están en dólares estadounidenses por millón de tokens, según la página de precios del proveedor. Déjalos vacíos si no los sabes: el chat funciona igual, solo que no puede contar el coste.</translation>
    </message>
    <message>
        <source>Private</source>
        <translation>Privado</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>Recommended</source>
        <translation>Recomendado</translation>
    </message>
    <message>
        <source>Reset to %@’s</source>
        <translation>Restablecer a los de %@</translation>
    </message>
    <message>
        <source>Runs on this computer. Free, and your books never leave.</source>
        <translation>Funciona en este ordenador. Gratis, y tus libros no salen nunca.</translation>
    </message>
    <message>
        <source>Saved · ••••%@ (paste to replace)</source>
        <translation>Guardada · ••••%@ (pega para sustituirla)</translation>
    </message>
    <message>
        <source>Send the key as</source>
        <translation>Enviar la clave como</translation>
    </message>
    <message>
        <source>Set up</source>
        <translation>Configurar</translation>
    </message>
    <message>
        <source>Signed in on this computer · Opus, Sonnet, Haiku · counts toward your Claude plan</source>
        <translation>Sesión iniciada en este ordenador · Opus, Sonnet, Haiku · cuenta para tu plan de Claude</translation>
    </message>
    <message>
        <source>Spent with API keys</source>
        <translation>Gastado con claves de API</translation>
    </message>
    <message>
        <source>Split an invoice into payments</source>
        <translation>Divide una factura en pagos</translation>
    </message>
    <message>
        <source>Start from a provider you know, or any other. Every field stays editable.</source>
        <translation>Empieza por un proveedor que conozcas o por cualquier otro. Todos los campos se pueden editar.</translation>
    </message>
    <message>
        <source>Stress-test my scenario: what could break it?</source>
        <translation>Pon a prueba mi escenario: ¿qué podría romperlo?</translation>
    </message>
    <message>
        <source>Suggest 3 goals for my business</source>
        <translation>Sugiere 3 objetivos para mi negocio</translation>
    </message>
    <message>
        <source>Suggest budgets from my spending</source>
        <translation>Sugiere presupuestos a partir de mis gastos</translation>
    </message>
    <message>
        <source>Summarise this month’s spending</source>
        <translation>Resume los gastos de este mes</translation>
    </message>
    <message>
        <source>Switch to %@</source>
        <translation>Cambiar a %@</translation>
    </message>
    <message>
        <source>THIS MONTH</source>
        <translation>ESTE MES</translation>
    </message>
    <message>
        <source>TOOLS</source>
        <translation>HERRAMIENTAS</translation>
    </message>
    <message>
        <source>That draft is no longer waiting.</source>
        <translation>Ese borrador ya no está pendiente.</translation>
    </message>
    <message>
        <source>The %@ limit can’t be counted</source>
        <translation>No se puede contar el límite de %@</translation>
    </message>
    <message>
        <source>The chat stops and asks before this key goes over. Empty means no limit.</source>
        <translation>El chat se detiene y pregunta antes de que esta clave se pase. Vacío significa sin límite.</translation>
    </message>
    <message>
        <source>The key for %@ is missing. Add it again in Settings → AI agents.</source>
        <translation>Falta la clave de %@. Vuelve a añadirla en Ajustes → Agentes de IA.</translation>
    </message>
    <message>
        <source>The key goes in this header, as it is.</source>
        <translation>La clave va en esta cabecera, tal cual.</translation>
    </message>
    <message>
        <source>The key was refused (401)</source>
        <translation>La clave fue rechazada (401)</translation>
    </message>
    <message>
        <source>The reply wasn’t in the format chosen</source>
        <translation>La respuesta no estaba en el formato elegido</translation>
    </message>
    <message>
        <source>The service is slow or down. Try again later; nothing was saved.</source>
        <translation>El servicio va lento o no funciona. Inténtalo más tarde; no se guardó nada.</translation>
    </message>
    <message>
        <source>This provider doesn’t publish its models. Add them by name in the next step, as its docs write them.</source>
        <translation>Este proveedor no publica sus modelos. Añádelos por nombre en el siguiente paso, tal como los escribe su documentación.</translation>
    </message>
    <message>
        <source>This provider doesn’t publish its models. Add them by name, as its docs write them.</source>
        <translation>Este proveedor no publica sus modelos. Añádelos por nombre, tal como los escribe su documentación.</translation>
    </message>
    <message>
        <source>This provider may use the other format.</source>
        <translation>Puede que este proveedor use el otro formato.</translation>
    </message>
    <message>
        <source>Together</source>
        <translation>Together</translation>
    </message>
    <message>
        <source>Tools: whether the model can use Kelvo’s tools, from one tiny test call. A model without tools can still answer questions, but can’t read or change your books.</source>
        <translation>Herramientas: si el modelo puede usar las herramientas de Kelvo, según una pequeña llamada de prueba. Un modelo sin herramientas puede responder preguntas, pero no leer ni cambiar tus libros.</translation>
    </message>
    <message>
        <source>Try %@</source>
        <translation>Probar %@</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Intentar de nuevo</translation>
    </message>
    <message>
        <source>Usage</source>
        <translation>Uso</translation>
    </message>
    <message>
        <source>Usage this month</source>
        <translation>Uso este mes</translation>
    </message>
    <message>
        <source>Use an AI app already signed in on this computer, or your own API key. You can switch any time from the chat.</source>
        <translation>Usa una app de IA con la sesión ya iniciada en este ordenador, o tu propia clave de API. Puedes cambiar cuando quieras desde el chat.</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>What do I have to pay this week?</source>
        <translation>¿Qué tengo que pagar esta semana?</translation>
    </message>
    <message>
        <source>What drives recurring revenue?</source>
        <translation>¿Qué impulsa los ingresos recurrentes?</translation>
    </message>
    <message>
        <source>What should I look at?</source>
        <translation>¿En qué debería fijarme?</translation>
    </message>
    <message>
        <source>What’s due next?</source>
        <translation>¿Qué vence a continuación?</translation>
    </message>
    <message>
        <source>What’s overdue?</source>
        <translation>¿Qué está vencido?</translation>
    </message>
    <message>
        <source>Which goal is most at risk?</source>
        <translation>¿Qué objetivo corre más riesgo?</translation>
    </message>
    <message>
        <source>Which invoices are overdue?</source>
        <translation>¿Qué facturas están vencidas?</translation>
    </message>
    <message>
        <source>Which vendors cost the most?</source>
        <translation>¿Qué proveedores cuestan más?</translation>
    </message>
    <message>
        <source>Who should I chase first?</source>
        <translation>¿A quién debería reclamar primero?</translation>
    </message>
    <message>
        <source>Why did costs move?</source>
        <translation>¿Por qué se movieron los costes?</translation>
    </message>
    <message>
        <source>With an API key, what the chat reads from your books goes to that provider, as with any AI app. Keys stay in this computer’s keyring: never in the books file, never in backups, never shown to agents. Hidden accounts stay hidden.</source>
        <translation>Con una clave de API, lo que el chat lee de tus libros va a ese proveedor, como con cualquier app de IA. Las claves se quedan en el llavero de este ordenador: nunca en el archivo de los libros, nunca en las copias de seguridad, nunca a la vista de los agentes. Las cuentas ocultas siguen ocultas.</translation>
    </message>
    <message>
        <source>Write a progress note on my goals</source>
        <translation>Escribe una nota de progreso sobre mis objetivos</translation>
    </message>
    <message>
        <source>X-Api-Key</source>
        <translation>X-Api-Key</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>Your ChatGPT plan</source>
        <translation>Tu plan de ChatGPT</translation>
    </message>
    <message>
        <source>Your Claude plan</source>
        <translation>Tu plan de Claude</translation>
    </message>
    <message>
        <source>Your company’s Azure</source>
        <translation>El Azure de tu empresa</translation>
    </message>
    <message>
        <source>Your plan</source>
        <translation>Tu plan</translation>
    </message>
    <message>
        <source>e.g. the provider’s name</source>
        <translation>p. ej., el nombre del proveedor</translation>
    </message>
    <message>
        <source>https://api.example.com/v1</source>
        <translation>https://api.example.com/v1</translation>
    </message>
    <message numerus="yes">
        <source>in %ld chats</source>
        <translation>
            <numerusform>en %ld chat</numerusform>
            <numerusform>en %ld chats</numerusform>
        </translation>
    </message>
    <message>
        <source>not found</source>
        <translation>no encontrado</translation>
    </message>
    <message>
        <source>only if the docs say so</source>
        <translation>solo si la documentación lo indica</translation>
    </message>
    <message>
        <source>the keyring did not answer</source>
        <translation>el llavero no respondió</translation>
    </message>
    <message>
        <source>x-api-key</source>
        <translation>x-api-key</translation>
    </message>
    <message>
        <source>—</source>
        <translation>—</translation>
    </message>
    <message>
        <source>Kelvo keeps API keys only in this computer’s keyring, and no keyring could keep this one. Start a Secret Service such as GNOME Keyring or KWallet, then save the key again.</source>
        <translation>Kelvo guarda las claves de API solo en el llavero de este ordenador, y ningún llavero pudo guardar esta. Inicia un Secret Service como GNOME Keyring o KWallet y vuelve a guardar la clave.</translation>
    </message>
    <message>
        <source>%@ (copy)</source>
        <translation>%@ (copia)</translation>
    </message>
    <message>
        <source>%@ of %ld</source>
        <translation>%@ de %ld</translation>
    </message>
    <message>
        <source>%@ · since %@</source>
        <translation>%@ · desde el %@</translation>
    </message>
    <message>
        <source>%ld active</source>
        <translation>%ld activos</translation>
    </message>
    <message numerus="yes">
        <source>%ld bills, entered (post to the books)</source>
        <translation>
            <numerusform>%ld factura de proveedor, registrada (se contabiliza)</numerusform>
            <numerusform>%ld facturas de proveedor, registradas (se contabilizan)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld d ago</source>
        <translation>
            <numerusform>hace %ld d</numerusform>
            <numerusform>hace %ld d</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld dates</source>
        <translation>
            <numerusform>%ld fecha</numerusform>
            <numerusform>%ld fechas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld days to pay</source>
        <translation>
            <numerusform>%ld día para pagar</numerusform>
            <numerusform>%ld días para pagar</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld draft bills</source>
        <translation>
            <numerusform>%ld borrador de factura de proveedor</numerusform>
            <numerusform>%ld borradores de factura de proveedor</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld draft entries</source>
        <translation>
            <numerusform>%ld borrador de asiento</numerusform>
            <numerusform>%ld borradores de asiento</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld draft entries to confirm</source>
        <translation>
            <numerusform>%ld borrador de asiento por confirmar</numerusform>
            <numerusform>%ld borradores de asiento por confirmar</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld draft invoices</source>
        <translation>
            <numerusform>%ld borrador de factura</numerusform>
            <numerusform>%ld borradores de factura</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld drafts it made are waiting for you. They aren’t in the books until you confirm them.</source>
        <translation>
            <numerusform>%ld borrador creado te espera. No está en los libros hasta que lo confirmes.</numerusform>
            <numerusform>%ld borradores creados te esperan. No están en los libros hasta que los confirmes.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld drafts to confirm</source>
        <translation>
            <numerusform>%ld borrador por confirmar</numerusform>
            <numerusform>%ld borradores por confirmar</numerusform>
        </translation>
    </message>
    <message>
        <source>%ld due</source>
        <translation>%ld vencidos</translation>
    </message>
    <message>
        <source>%ld ended</source>
        <translation>%ld terminados</translation>
    </message>
    <message numerus="yes">
        <source>%ld entries recorded</source>
        <translation>
            <numerusform>%ld asiento registrado</numerusform>
            <numerusform>%ld asientos registrados</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld entries, recorded</source>
        <translation>
            <numerusform>%ld asiento, registrado</numerusform>
            <numerusform>%ld asientos, registrados</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld invoices, issued (post to the books)</source>
        <translation>
            <numerusform>%ld factura, emitida (se contabiliza)</numerusform>
            <numerusform>%ld facturas, emitidas (se contabilizan)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld items</source>
        <translation>
            <numerusform>%ld elemento</numerusform>
            <numerusform>%ld elementos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld items post now, as they are set to record them.</source>
        <translation>
            <numerusform>%ld elemento se contabiliza ahora, porque está configurado para registrarse.</numerusform>
            <numerusform>%ld elementos se contabilizan ahora, porque están configurados para registrarse.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld left</source>
        <translation>
            <numerusform>queda %ld</numerusform>
            <numerusform>%ld restantes</numerusform>
        </translation>
    </message>
    <message>
        <source>%ld of %ld</source>
        <translation>%ld de %ld</translation>
    </message>
    <message>
        <source>%ld of %ld made · %ld left · %@ to come</source>
        <translation>%ld de %ld creados · %ld restantes · %@ por venir</translation>
    </message>
    <message>
        <source>%ld paused</source>
        <translation>%ld en pausa</translation>
    </message>
    <message>
        <source>%ld to make · up to today</source>
        <translation>%ld por crear · hasta hoy</translation>
    </message>
    <message>
        <source>1 bill entered</source>
        <translation>1 factura de proveedor registrada</translation>
    </message>
    <message>
        <source>1 draft entry to confirm in Transactions</source>
        <translation>1 borrador de asiento por confirmar en Transacciones</translation>
    </message>
    <message>
        <source>1 draft invoice or bill</source>
        <translation>1 borrador de factura o factura de proveedor</translation>
    </message>
    <message>
        <source>1 entry recorded now</source>
        <translation>1 asiento registrado ahora</translation>
    </message>
    <message>
        <source>1 invoice issued</source>
        <translation>1 factura emitida</translation>
    </message>
    <message>
        <source>A reminder makes nothing.</source>
        <translation>Un recordatorio no crea nada.</translation>
    </message>
    <message>
        <source>A supplier’s bill on each date, due on its terms, so it shows in what you owe.</source>
        <translation>Una factura de proveedor en cada fecha, con vencimiento según sus condiciones, para que aparezca en lo que debes.</translation>
    </message>
    <message>
        <source>A transfer between your own accounts: no money comes in or goes out, so it’s in neither monthly total. Planner still moves it between the two balances.</source>
        <translation>Una transferencia entre tus propias cuentas: no entra ni sale dinero, así que no cuenta en ningún total mensual. El planificador igual la mueve entre los dos saldos.</translation>
    </message>
    <message>
        <source>Active [tab]</source>
        <translation>Activos</translation>
    </message>
    <message>
        <source>Add %@ to save.</source>
        <translation>Añade %@ para guardar.</translation>
    </message>
    <message>
        <source>Add rent, payroll, subscriptions or retainers. They fill your calendar and create drafts when due.</source>
        <translation>Añade alquiler, nóminas, suscripciones o igualas. Llenan tu calendario y crean borradores al vencer.</translation>
    </message>
    <message>
        <source>After</source>
        <translation>Después de</translation>
    </message>
    <message numerus="yes">
        <source>After %ld times</source>
        <translation>
            <numerusform>Después de %ld vez</numerusform>
            <numerusform>Después de %ld veces</numerusform>
        </translation>
    </message>
    <message>
        <source>All [recurring tab]</source>
        <translation>Todos</translation>
    </message>
    <message>
        <source>All in Bills</source>
        <translation>Todas en Facturas de proveedor</translation>
    </message>
    <message>
        <source>All in Invoices</source>
        <translation>Todas en Facturas</translation>
    </message>
    <message>
        <source>All in Transactions</source>
        <translation>Todos en Transacciones</translation>
    </message>
    <message>
        <source>All kinds</source>
        <translation>Todos los tipos</translation>
    </message>
    <message>
        <source>An item ends on its end date, after its last time, or when you end it now. It keeps its history here.</source>
        <translation>Un elemento termina en su fecha de fin, tras su última vez o cuando lo terminas ahora. Conserva aquí su historial.</translation>
    </message>
    <message>
        <source>Another change reached “%@” after this editor opened, from an agent, an undo or another program. Saving replaces it with what you typed here.</source>
        <translation>Otro cambio llegó a «%@» después de abrir este editor, de un agente, un deshacer u otro programa. Guardar lo reemplaza con lo que escribiste aquí.</translation>
    </message>
    <message>
        <source>Arrives as</source>
        <translation>Llega como</translation>
    </message>
    <message>
        <source>Bills a customer on each date from these lines. Invoices already made stay as they are.</source>
        <translation>Factura a un cliente en cada fecha con estas líneas. Las facturas ya creadas se quedan como están.</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Cambiar</translation>
    </message>
    <message>
        <source>Changes apply from the next run, %@.</source>
        <translation>Los cambios se aplican desde la próxima ejecución, %@.</translation>
    </message>
    <message>
        <source>Changes apply from the next run.</source>
        <translation>Los cambios se aplican desde la próxima ejecución.</translation>
    </message>
    <message>
        <source>Choose account · e.g. 1010 · Bank</source>
        <translation>Elegir cuenta · p. ej. 1010 · Banco</translation>
    </message>
    <message>
        <source>Choose account · e.g. 6200 · Rent</source>
        <translation>Elegir cuenta · p. ej. 6200 · Alquiler</translation>
    </message>
    <message>
        <source>Choose customer</source>
        <translation>Elegir cliente</translation>
    </message>
    <message>
        <source>Choose supplier</source>
        <translation>Elegir proveedor</translation>
    </message>
    <message>
        <source>Clear filter</source>
        <translation>Quitar filtro</translation>
    </message>
    <message>
        <source>Couldn’t create it</source>
        <translation>No se pudo crear</translation>
    </message>
    <message>
        <source>Couldn’t end it</source>
        <translation>No se pudo terminar</translation>
    </message>
    <message>
        <source>Couldn’t skip it</source>
        <translation>No se pudo omitir</translation>
    </message>
    <message>
        <source>Couldn’t update</source>
        <translation>No se pudo actualizar</translation>
    </message>
    <message>
        <source>Create %ld</source>
        <translation>Crear %ld</translation>
    </message>
    <message>
        <source>Create %ld due from %ld items</source>
        <translation>Crear %ld vencidos de %ld elementos</translation>
    </message>
    <message>
        <source>Create %ld due…</source>
        <translation>Crear %ld vencidos…</translation>
    </message>
    <message>
        <source>Create a draft</source>
        <translation>Crear un borrador</translation>
    </message>
    <message>
        <source>Create now</source>
        <translation>Crear ahora</translation>
    </message>
    <message>
        <source>Delete “%@”?</source>
        <translation>¿Eliminar «%@»?</translation>
    </message>
    <message>
        <source>Draft to check</source>
        <translation>Borrador para revisar</translation>
    </message>
    <message>
        <source>Drafts don’t touch the books until you confirm them.</source>
        <translation>Los borradores no tocan los libros hasta que los confirmes.</translation>
    </message>
    <message>
        <source>Drafts in Transactions</source>
        <translation>Borradores en Transacciones</translation>
    </message>
    <message>
        <source>Due [recurring]</source>
        <translation>Vence</translation>
    </message>
    <message>
        <source>Due now [recurring]</source>
        <translation>Vence ahora</translation>
    </message>
    <message>
        <source>Due on receipt</source>
        <translation>Pago a la recepción</translation>
    </message>
    <message>
        <source>Each bill (%@)</source>
        <translation>Cada factura de proveedor (%@)</translation>
    </message>
    <message>
        <source>Each invoice (%@)</source>
        <translation>Cada factura (%@)</translation>
    </message>
    <message>
        <source>Each one is made at the rate in your books on its date; this is the fallback.</source>
        <translation>Cada una se crea al tipo de tus libros en su fecha; este es el de respaldo.</translation>
    </message>
    <message>
        <source>Each run</source>
        <translation>Cada ejecución</translation>
    </message>
    <message>
        <source>Each run %@</source>
        <translation>Cada ejecución %@</translation>
    </message>
    <message>
        <source>Each run %@ ≈ %@</source>
        <translation>Cada ejecución %@ ≈ %@</translation>
    </message>
    <message>
        <source>Each run waits as a draft with the last amount; the forecast uses the average of the last three.</source>
        <translation>Cada ejecución espera como borrador con el último importe; la previsión usa la media de los tres últimos.</translation>
    </message>
    <message>
        <source>Edit “%@”</source>
        <translation>Editar «%@»</translation>
    </message>
    <message>
        <source>Edit…</source>
        <translation>Editar…</translation>
    </message>
    <message>
        <source>End now</source>
        <translation>Terminar ahora</translation>
    </message>
    <message>
        <source>End now…</source>
        <translation>Terminar ahora…</translation>
    </message>
    <message>
        <source>End “%@” now?</source>
        <translation>¿Terminar «%@» ahora?</translation>
    </message>
    <message>
        <source>Ended</source>
        <translation>Terminado</translation>
    </message>
    <message>
        <source>Ended %@</source>
        <translation>Terminó el %@</translation>
    </message>
    <message>
        <source>Ended [tab]</source>
        <translation>Terminados</translation>
    </message>
    <message>
        <source>Ended after its last time. It makes nothing more and is in no total. Extend it to start again from the next date.</source>
        <translation>Terminó tras su última vez. Ya no crea nada y no cuenta en ningún total. Amplíalo para volver a empezar desde la próxima fecha.</translation>
    </message>
    <message>
        <source>Ended on its end date, %@. It makes nothing more and is in no total. Extend it to start again from the next date.</source>
        <translation>Terminó en su fecha de fin, %@. Ya no crea nada y no cuenta en ningún total. Amplíalo para volver a empezar desde la próxima fecha.</translation>
    </message>
    <message>
        <source>Ends</source>
        <translation>Termina</translation>
    </message>
    <message>
        <source>Enter it</source>
        <translation>Registrarla</translation>
    </message>
    <message>
        <source>Entries · money out</source>
        <translation>Asientos · salidas</translation>
    </message>
    <message>
        <source>Entry</source>
        <translation>Asiento</translation>
    </message>
    <message numerus="yes">
        <source>Every %ld months on the %@</source>
        <translation>
            <numerusform>Cada mes el %2$@</numerusform>
            <numerusform>Cada %ld meses el %@</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Every %ld weeks on %@</source>
        <translation>
            <numerusform>Cada semana el %2$@</numerusform>
            <numerusform>Cada %ld semanas el %@</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Every %ld weeks, %@</source>
        <translation>
            <numerusform>Cada semana, %2$@</numerusform>
            <numerusform>Cada %ld semanas, %@</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Every %ld years on %@</source>
        <translation>
            <numerusform>Cada año el %2$@</numerusform>
            <numerusform>Cada %ld años el %@</numerusform>
        </translation>
    </message>
    <message>
        <source>Every item is paused or has ended.</source>
        <translation>Todos los elementos están en pausa o terminados.</translation>
    </message>
    <message>
        <source>Everything due up to today, %@. Untick what you don’t want now: it stays due.</source>
        <translation>Todo lo vencido hasta hoy, %@. Desmarca lo que no quieras ahora: seguirá vencido.</translation>
    </message>
    <message>
        <source>Extend…</source>
        <translation>Ampliar…</translation>
    </message>
    <message>
        <source>For (debit)</source>
        <translation>Para (debe)</translation>
    </message>
    <message>
        <source>Friday before</source>
        <translation>Viernes anterior</translation>
    </message>
    <message>
        <source>From Bills: costs recorded as entries rather than bills, such as payroll, cleaning and software paid by card.</source>
        <translation>Desde Facturas de proveedor: gastos registrados como asientos en lugar de facturas, como nóminas, limpieza y software pagado con tarjeta.</translation>
    </message>
    <message>
        <source>If it falls on a weekend</source>
        <translation>Si cae en fin de semana</translation>
    </message>
    <message>
        <source>If resumed</source>
        <translation>Si se reanuda</translation>
    </message>
    <message>
        <source>In / mo</source>
        <translation>Entra / mes</translation>
    </message>
    <message>
        <source>Issue it</source>
        <translation>Emitirla</translation>
    </message>
    <message>
        <source>It stops today. What it already made stays in the books. You can extend it later from the Ended tab.</source>
        <translation>Se detiene hoy. Lo que ya creó se queda en los libros. Puedes ampliarlo más tarde desde la pestaña Terminados.</translation>
    </message>
    <message>
        <source>Its future dates leave the calendar and forecast.</source>
        <translation>Sus fechas futuras salen del calendario y de la previsión.</translation>
    </message>
    <message>
        <source>Its future dates leave the calendar and forecast. What it made stays in the books, but loses its link to this item. End now keeps the item and its history.</source>
        <translation>Sus fechas futuras salen del calendario y de la previsión. Lo que creó se queda en los libros, pero pierde su vínculo con este elemento. Terminar ahora conserva el elemento y su historial.</translation>
    </message>
    <message>
        <source>Keep the date</source>
        <translation>Mantener la fecha</translation>
    </message>
    <message>
        <source>Made %ld, last %@</source>
        <translation>%ld creados, el último el %@</translation>
    </message>
    <message>
        <source>Made %ld: %@.</source>
        <translation>%ld creados: %@.</translation>
    </message>
    <message>
        <source>Makes an entry, an invoice or a bill on each date. Nothing is made until the first date.</source>
        <translation>Crea un asiento, una factura o una factura de proveedor en cada fecha. No se crea nada hasta la primera fecha.</translation>
    </message>
    <message>
        <source>Monday after</source>
        <translation>Lunes siguiente</translation>
    </message>
    <message>
        <source>Money in / month</source>
        <translation>Entradas / mes</translation>
    </message>
    <message>
        <source>Money out / month</source>
        <translation>Salidas / mes</translation>
    </message>
    <message>
        <source>Money out · next 7 days</source>
        <translation>Salidas · próximos 7 días</translation>
    </message>
    <message>
        <source>Monthly on the %@</source>
        <translation>Cada mes el %@</translation>
    </message>
    <message>
        <source>Moving it moves the runs after it.</source>
        <translation>Moverla mueve las ejecuciones siguientes.</translation>
    </message>
    <message>
        <source>Needed to save</source>
        <translation>Necesario para guardar</translation>
    </message>
    <message>
        <source>Net / mo</source>
        <translation>Neto / mes</translation>
    </message>
    <message>
        <source>Net / month</source>
        <translation>Neto / mes</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nunca</translation>
    </message>
    <message>
        <source>New recurring</source>
        <translation>Nuevo recurrente</translation>
    </message>
    <message>
        <source>Next %@</source>
        <translation>Próxima %@</translation>
    </message>
    <message>
        <source>Next %@ won’t be made</source>
        <translation>La próxima, %@, no se creará</translation>
    </message>
    <message>
        <source>Next on</source>
        <translation>Próxima el</translation>
    </message>
    <message>
        <source>Next runs</source>
        <translation>Próximas ejecuciones</translation>
    </message>
    <message>
        <source>No recurring items</source>
        <translation>No hay elementos recurrentes</translation>
    </message>
    <message>
        <source>None to come.</source>
        <translation>No queda ninguna.</translation>
    </message>
    <message>
        <source>Nothing active</source>
        <translation>Nada activo</translation>
    </message>
    <message>
        <source>Nothing ended</source>
        <translation>Nada terminado</translation>
    </message>
    <message>
        <source>Nothing is made for dates in closed periods.</source>
        <translation>No se crea nada para fechas en periodos cerrados.</translation>
    </message>
    <message>
        <source>Nothing made yet.</source>
        <translation>Aún no se ha creado nada.</translation>
    </message>
    <message>
        <source>Nothing made yet. The first will be on %@.</source>
        <translation>Aún no se ha creado nada. El primero será el %@.</translation>
    </message>
    <message>
        <source>Nothing paused</source>
        <translation>Nada en pausa</translation>
    </message>
    <message>
        <source>Nothing was made: every date is in a closed period.</source>
        <translation>No se creó nada: cada fecha está en un periodo cerrado.</translation>
    </message>
    <message>
        <source>Numbered and posted on the date.</source>
        <translation>Numerada y contabilizada en la fecha.</translation>
    </message>
    <message>
        <source>On %@</source>
        <translation>El %@</translation>
    </message>
    <message>
        <source>Only a reminder: nothing is made. You record it yourself when it’s paid.</source>
        <translation>Solo un recordatorio: no se crea nada. Lo registras tú cuando se pague.</translation>
    </message>
    <message>
        <source>Only a reminder; you record it yourself.</source>
        <translation>Solo un recordatorio; lo registras tú.</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>Opcional</translation>
    </message>
    <message>
        <source>Out / mo</source>
        <translation>Sale / mes</translation>
    </message>
    <message>
        <source>Out · 7 d</source>
        <translation>Sale · 7 d</translation>
    </message>
    <message>
        <source>Paid from (credit)</source>
        <translation>Pagado desde (haber)</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausar</translation>
    </message>
    <message>
        <source>Pause an item to stop it making anything for a while. It keeps its schedule and shows here until you resume it.</source>
        <translation>Pausa un elemento para que no cree nada por un tiempo. Conserva su calendario y se queda aquí hasta que lo reanudes.</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>En pausa</translation>
    </message>
    <message>
        <source>Paused [tab]</source>
        <translation>En pausa</translation>
    </message>
    <message>
        <source>Paused · nothing is made until you resume it</source>
        <translation>En pausa · no se crea nada hasta que lo reanudes</translation>
    </message>
    <message>
        <source>Paused: nothing is made while it’s paused, and it’s in no total. Resume picks up at the next date after today; the dates in between aren’t made.</source>
        <translation>En pausa: no se crea nada mientras está en pausa y no cuenta en ningún total. Al reanudar, sigue en la próxima fecha después de hoy; las fechas intermedias no se crean.</translation>
    </message>
    <message>
        <source>Payment terms</source>
        <translation>Condiciones de pago</translation>
    </message>
    <message>
        <source>Payroll, fees, transfers between your accounts. For a supplier’s cost, a bill keeps track of what you owe.</source>
        <translation>Nóminas, comisiones, transferencias entre tus cuentas. Para el gasto de un proveedor, una factura de proveedor lleva la cuenta de lo que debes.</translation>
    </message>
    <message>
        <source>Posted</source>
        <translation>Contabilizado</translation>
    </message>
    <message>
        <source>Posted to what you owe on the date.</source>
        <translation>Se contabiliza en lo que debes en la fecha.</translation>
    </message>
    <message>
        <source>Posts on the date without asking.</source>
        <translation>Se contabiliza en la fecha sin preguntar.</translation>
    </message>
    <message>
        <source>Ran</source>
        <translation>Se ejecutó</translation>
    </message>
    <message>
        <source>Reference or PO</source>
        <translation>Referencia u orden de compra</translation>
    </message>
    <message>
        <source>Reminder</source>
        <translation>Recordatorio</translation>
    </message>
    <message>
        <source>Reminders</source>
        <translation>Recordatorios</translation>
    </message>
    <message>
        <source>Reminders (nothing is made)</source>
        <translation>Recordatorios (no se crea nada)</translation>
    </message>
    <message>
        <source>Remove line</source>
        <translation>Quitar línea</translation>
    </message>
    <message>
        <source>Repeat %@</source>
        <translation>Repetir %@</translation>
    </message>
    <message>
        <source>Repeated</source>
        <translation>Se repitió</translation>
    </message>
    <message>
        <source>Repeating bill</source>
        <translation>Factura de proveedor recurrente</translation>
    </message>
    <message>
        <source>Repeating entry</source>
        <translation>Asiento recurrente</translation>
    </message>
    <message>
        <source>Repeating invoice</source>
        <translation>Factura recurrente</translation>
    </message>
    <message>
        <source>Repeating transfer</source>
        <translation>Transferencia recurrente</translation>
    </message>
    <message>
        <source>Repeats</source>
        <translation>Se repite</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Reanudar</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Calendario</translation>
    </message>
    <message>
        <source>Search name, account or contact</source>
        <translation>Buscar nombre, cuenta o contacto</translation>
    </message>
    <message>
        <source>Show active items</source>
        <translation>Mostrar elementos activos</translation>
    </message>
    <message>
        <source>Show what it made</source>
        <translation>Mostrar lo que creó</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Omitir</translation>
    </message>
    <message>
        <source>Skip next</source>
        <translation>Omitir la próxima</translation>
    </message>
    <message>
        <source>Started</source>
        <translation>Empezó</translation>
    </message>
    <message>
        <source>Starts</source>
        <translation>Empieza</translation>
    </message>
    <message>
        <source>Starts tomorrow, so nothing is due at once.</source>
        <translation>Empieza mañana, así que nada vence de inmediato.</translation>
    </message>
    <message>
        <source>Supplier</source>
        <translation>Proveedor</translation>
    </message>
    <message>
        <source>The %ld entries it already made stay as they are.</source>
        <translation>Los %ld asientos que ya creó se quedan como están.</translation>
    </message>
    <message>
        <source>The %ld it already made stay as they are.</source>
        <translation>Las %ld que ya creó se quedan como están.</translation>
    </message>
    <message>
        <source>The amount changes each time</source>
        <translation>El importe cambia cada vez</translation>
    </message>
    <message>
        <source>The amount varies, so each one waits as a draft for you to check.</source>
        <translation>El importe varía, así que cada uno espera como borrador para que lo revises.</translation>
    </message>
    <message>
        <source>The entry it already made stays as it is.</source>
        <translation>El asiento que ya creó se queda como está.</translation>
    </message>
    <message>
        <source>The one it already made stays as it is.</source>
        <translation>La que ya creó se queda como está.</translation>
    </message>
    <message>
        <source>The two accounts must be different to save.</source>
        <translation>Las dos cuentas deben ser distintas para guardar.</translation>
    </message>
    <message>
        <source>Their account or reference</source>
        <translation>Su número de cuenta o referencia</translation>
    </message>
    <message>
        <source>Then %@, no end</source>
        <translation>Luego %@, sin fin</translation>
    </message>
    <message>
        <source>Transfers</source>
        <translation>Transferencias</translation>
    </message>
    <message>
        <source>Try another name, account or kind.</source>
        <translation>Prueba otro nombre, cuenta o tipo.</translation>
    </message>
    <message>
        <source>Varies</source>
        <translation>Variable</translation>
    </message>
    <message>
        <source>View calendar</source>
        <translation>Ver calendario</translation>
    </message>
    <message>
        <source>Waits in Bills as a draft.</source>
        <translation>Espera en Facturas de proveedor como borrador.</translation>
    </message>
    <message>
        <source>Waits in Invoices as a draft.</source>
        <translation>Espera en Facturas como borrador.</translation>
    </message>
    <message>
        <source>Waits in Transactions for you to confirm.</source>
        <translation>Espera en Transacciones a que lo confirmes.</translation>
    </message>
    <message>
        <source>Weekly on %@</source>
        <translation>Cada semana el %@</translation>
    </message>
    <message>
        <source>Weekly, %@</source>
        <translation>Cada semana, %@</translation>
    </message>
    <message>
        <source>What it makes</source>
        <translation>Qué crea</translation>
    </message>
    <message>
        <source>When it’s due</source>
        <translation>Cuando vence</translation>
    </message>
    <message>
        <source>Yearly on %@</source>
        <translation>Cada año el %@</translation>
    </message>
    <message>
        <source>a customer</source>
        <translation>un cliente</translation>
    </message>
    <message>
        <source>a line with an account and a price</source>
        <translation>una línea con una cuenta y un precio</translation>
    </message>
    <message>
        <source>a name</source>
        <translation>un nombre</translation>
    </message>
    <message>
        <source>a supplier</source>
        <translation>un proveedor</translation>
    </message>
    <message>
        <source>an amount</source>
        <translation>un importe</translation>
    </message>
    <message>
        <source>and</source>
        <translation>y</translation>
    </message>
    <message>
        <source>bill %@, draft</source>
        <translation>factura de proveedor %@, borrador</translation>
    </message>
    <message>
        <source>bill %@, entered</source>
        <translation>factura de proveedor %@, registrada</translation>
    </message>
    <message>
        <source>bill %@, entered (posts to the books)</source>
        <translation>factura de proveedor %@, registrada (se contabiliza)</translation>
    </message>
    <message>
        <source>bill, draft</source>
        <translation>factura de proveedor, borrador</translation>
    </message>
    <message>
        <source>bill, entered</source>
        <translation>factura de proveedor, registrada</translation>
    </message>
    <message>
        <source>day</source>
        <translation>día</translation>
    </message>
    <message>
        <source>draft entry</source>
        <translation>borrador de asiento</translation>
    </message>
    <message>
        <source>due %@</source>
        <translation>vence %@</translation>
    </message>
    <message>
        <source>e.g. Office rent</source>
        <translation>p. ej., Alquiler de oficina</translation>
    </message>
    <message>
        <source>e.g. Retainer · Acme</source>
        <translation>p. ej., Iguala · Acme</translation>
    </message>
    <message>
        <source>ended</source>
        <translation>terminado</translation>
    </message>
    <message>
        <source>from Recurring · %@</source>
        <translation>desde Recurrentes · %@</translation>
    </message>
    <message>
        <source>how many times</source>
        <translation>cuántas veces</translation>
    </message>
    <message>
        <source>how often (1 to 366)</source>
        <translation>con qué frecuencia (1 a 366)</translation>
    </message>
    <message numerus="yes">
        <source>in %ld d</source>
        <translation>
            <numerusform>en %ld d</numerusform>
            <numerusform>en %ld d</numerusform>
        </translation>
    </message>
    <message>
        <source>in no total</source>
        <translation>en ningún total</translation>
    </message>
    <message>
        <source>invoice %@, draft</source>
        <translation>factura %@, borrador</translation>
    </message>
    <message>
        <source>invoice %@, issued</source>
        <translation>factura %@, emitida</translation>
    </message>
    <message>
        <source>invoice %@, issued (posts to the books)</source>
        <translation>factura %@, emitida (se contabiliza)</translation>
    </message>
    <message>
        <source>invoice, draft</source>
        <translation>factura, borrador</translation>
    </message>
    <message>
        <source>invoice, issued</source>
        <translation>factura, emitida</translation>
    </message>
    <message>
        <source>last</source>
        <translation>última</translation>
    </message>
    <message>
        <source>last amount</source>
        <translation>último importe</translation>
    </message>
    <message>
        <source>last, %@ of %ld</source>
        <translation>última, %@ de %ld</translation>
    </message>
    <message>
        <source>made %ld</source>
        <translation>%ld creados</translation>
    </message>
    <message>
        <source>makes a bill and enters it</source>
        <translation>crea una factura de proveedor y la registra</translation>
    </message>
    <message>
        <source>makes a draft bill for you</source>
        <translation>crea un borrador de factura de proveedor para ti</translation>
    </message>
    <message>
        <source>makes a draft invoice for you</source>
        <translation>crea un borrador de factura para ti</translation>
    </message>
    <message>
        <source>makes an invoice and issues it</source>
        <translation>crea una factura y la emite</translation>
    </message>
    <message>
        <source>mo</source>
        <translation>mes</translation>
    </message>
    <message>
        <source>month</source>
        <translation>mes</translation>
    </message>
    <message>
        <source>months</source>
        <translation>meses</translation>
    </message>
    <message>
        <source>moved from %@</source>
        <translation>movida del %@</translation>
    </message>
    <message>
        <source>not in money in or out</source>
        <translation>ni en entradas ni en salidas</translation>
    </message>
    <message>
        <source>on</source>
        <translation>el</translation>
    </message>
    <message>
        <source>on the</source>
        <translation>el</translation>
    </message>
    <message>
        <source>only a reminder</source>
        <translation>solo un recordatorio</translation>
    </message>
    <message>
        <source>records itself</source>
        <translation>se registra solo</translation>
    </message>
    <message>
        <source>reminder only</source>
        <translation>solo recordatorio</translation>
    </message>
    <message>
        <source>the account it’s for</source>
        <translation>la cuenta a la que va</translation>
    </message>
    <message>
        <source>the account it’s paid from</source>
        <translation>la cuenta desde la que se paga</translation>
    </message>
    <message>
        <source>the exchange rate</source>
        <translation>el tipo de cambio</translation>
    </message>
    <message>
        <source>times</source>
        <translation>veces</translation>
    </message>
    <message>
        <source>used for each run</source>
        <translation>se usa para cada ejecución</translation>
    </message>
    <message>
        <source>waits as a draft for you</source>
        <translation>espera como borrador para ti</translation>
    </message>
    <message>
        <source>was %@</source>
        <translation>era %@</translation>
    </message>
    <message>
        <source>week</source>
        <translation>semana</translation>
    </message>
    <message>
        <source>weekend: Friday before</source>
        <translation>fin de semana: viernes anterior</translation>
    </message>
    <message>
        <source>weekend: Monday after</source>
        <translation>fin de semana: lunes siguiente</translation>
    </message>
    <message>
        <source>weeks</source>
        <translation>semanas</translation>
    </message>
    <message>
        <source>year</source>
        <translation>año</translation>
    </message>
    <message>
        <source>years</source>
        <translation>años</translation>
    </message>
    <message>
        <source>“%@” changed while you were editing it</source>
        <translation>«%@» cambió mientras lo editabas</translation>
    </message>
    <message>
        <source>“%@” left the books after this editor opened. Saving puts what you typed here back in.</source>
        <translation>«%@» salió de los libros después de abrir este editor. Guardar vuelve a poner lo que escribiste aquí.</translation>
    </message>
    <message>
        <source>“%@” posts now, as its item is set to record it.</source>
        <translation>«%@» se contabiliza ahora, porque su elemento está configurado para registrarse.</translation>
    </message>
    <message>
        <source>“%@” was removed while you were editing it</source>
        <translation>«%@» se eliminó mientras lo editabas</translation>
    </message>
    <message>
        <source>… last %@ · %ld runs</source>
        <translation>… última %@ · %ld ejecuciones</translation>
    </message>
    <message>
        <source>%1$@ · due %2$@</source>
        <translation>%1$@ · vence %2$@</translation>
    </message>
    <message>
        <source>%@ in the period</source>
        <translation>%@ en el período</translation>
    </message>
    <message>
        <source>%@ is before your books start (%@), so there is nothing to list yet.</source>
        <translation>%@ es anterior al inicio de tus libros (%@), así que aún no hay nada que mostrar.</translation>
    </message>
    <message>
        <source>%@ isn’t in this report. Check it before exporting.</source>
        <translation>%@ no está en este informe. Revísalo antes de exportar.</translation>
    </message>
    <message>
        <source>%@ margin</source>
        <translation>margen del %@</translation>
    </message>
    <message>
        <source>%@ to date</source>
        <translation>%@ hasta la fecha</translation>
    </message>
    <message>
        <source>%@, in millions</source>
        <translation>%@, en millones</translation>
    </message>
    <message>
        <source>%@, in thousands</source>
        <translation>%@, en miles</translation>
    </message>
    <message>
        <source>%@: none</source>
        <translation>%@: ninguno</translation>
    </message>
    <message numerus="yes">
        <source>%ld months</source>
        <translation>
            <numerusform>%ld mes</numerusform>
            <numerusform>%ld meses</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld quarters</source>
        <translation>
            <numerusform>%ld trimestre</numerusform>
            <numerusform>%ld trimestres</numerusform>
        </translation>
    </message>
    <message>
        <source>1 month</source>
        <translation>1 mes</translation>
    </message>
    <message>
        <source>A % is left blank when the base is zero or the result changes sign.</source>
        <translation>El % queda en blanco cuando la base es cero o el resultado cambia de signo.</translation>
    </message>
    <message>
        <source>Accounts with nothing in the period are hidden.</source>
        <translation>Se ocultan las cuentas sin movimientos en el período.</translation>
    </message>
    <message>
        <source>Accrual basis</source>
        <translation>Base de devengo</translation>
    </message>
    <message>
        <source>Aging lists what customers owe you and what you owe suppliers, once invoices or bills are issued.</source>
        <translation>La antigüedad de saldos muestra lo que te deben los clientes y lo que debes a proveedores, en cuanto emitas facturas o registres facturas de proveedores.</translation>
    </message>
    <message>
        <source>Analyse with %@</source>
        <translation>Analizar con %@</translation>
    </message>
    <message>
        <source>Average cost</source>
        <translation>Coste medio</translation>
    </message>
    <message>
        <source>Average cost [per unit]</source>
        <translation>Coste medio</translation>
    </message>
    <message>
        <source>Balance-sheet accounts at their balance; income and expenses for this fiscal year.</source>
        <translation>Cuentas de balance por su saldo; ingresos y gastos de este ejercicio.</translation>
    </message>
    <message>
        <source>Balanced · assets = liabilities + equity</source>
        <translation>Cuadrado · activos = pasivos + patrimonio</translation>
    </message>
    <message>
        <source>Balanced · debits = credits</source>
        <translation>Cuadrado · debe = haber</translation>
    </message>
    <message>
        <source>Best month</source>
        <translation>Mejor mes</translation>
    </message>
    <message>
        <source>Best quarter</source>
        <translation>Mejor trimestre</translation>
    </message>
    <message>
        <source>By age</source>
        <translation>Por antigüedad</translation>
    </message>
    <message>
        <source>By invoice date</source>
        <translation>Por fecha de factura</translation>
    </message>
    <message>
        <source>Cash basis</source>
        <translation>Base de caja</translation>
    </message>
    <message>
        <source>Cash basis is worked out for this report from the same entries: invoices and bills count when paid, in proportion to what was paid. Nothing in the books changes.</source>
        <translation>La base de caja se calcula para este informe a partir de los mismos asientos: las facturas y facturas de proveedores cuentan al cobrarse o pagarse, en proporción a lo pagado. Nada cambia en los libros.</translation>
    </message>
    <message>
        <source>Cash basis · income when it is received, expenses when they are paid</source>
        <translation>Base de caja · ingresos al cobrarse, gastos al pagarse</translation>
    </message>
    <message>
        <source>Cash flow fills in once money moves in a bank or cash account.</source>
        <translation>El flujo de caja se completa en cuanto se mueve dinero en una cuenta bancaria o de caja.</translation>
    </message>
    <message>
        <source>Cash on %@</source>
        <translation>Efectivo al %@</translation>
    </message>
    <message>
        <source>Choose another model</source>
        <translation>Elegir otro modelo</translation>
    </message>
    <message>
        <source>Closing [report]</source>
        <translation>Saldo final</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Al día</translation>
    </message>
    <message>
        <source>Customer · invoice</source>
        <translation>Cliente · factura</translation>
    </message>
    <message>
        <source>Differs from %@ by %@</source>
        <translation>Difiere de %@ en %@</translation>
    </message>
    <message>
        <source>Drafted by %@ from this report’s figures · %@</source>
        <translation>Redactado por %@ con las cifras de este informe · %@</translation>
    </message>
    <message>
        <source>Each invoice under its customer or vendor.</source>
        <translation>Cada factura bajo su cliente o proveedor.</translation>
    </message>
    <message>
        <source>End of last year [report]</source>
        <translation>Fin del año pasado</translation>
    </message>
    <message>
        <source>End of previous month</source>
        <translation>Fin del mes anterior</translation>
    </message>
    <message>
        <source>Expenses paid</source>
        <translation>Gastos pagados</translation>
    </message>
    <message>
        <source>FY %@</source>
        <translation>Ejercicio %@</translation>
    </message>
    <message>
        <source>FY %@ [in a sentence]</source>
        <translation>el ejercicio %@</translation>
    </message>
    <message>
        <source>Figures up to %@ are final (books closed through that day); later ones can still change.</source>
        <translation>Las cifras hasta el %@ son definitivas (libros cerrados hasta ese día); las posteriores aún pueden cambiar.</translation>
    </message>
    <message>
        <source>Final [report]</source>
        <translation>Definitivo</translation>
    </message>
    <message>
        <source>Full [amounts]</source>
        <translation>Completos</translation>
    </message>
    <message>
        <source>Go to %@</source>
        <translation>Ir a %@</translation>
    </message>
    <message>
        <source>Gross</source>
        <translation>Bruto</translation>
    </message>
    <message>
        <source>In millions</source>
        <translation>En millones</translation>
    </message>
    <message>
        <source>In the period</source>
        <translation>En el período</translation>
    </message>
    <message>
        <source>In thousands</source>
        <translation>En miles</translation>
    </message>
    <message>
        <source>Income received</source>
        <translation>Ingresos cobrados</translation>
    </message>
    <message>
        <source>Income, net</source>
        <translation>Ingresos netos</translation>
    </message>
    <message>
        <source>Indirect method</source>
        <translation>Método indirecto</translation>
    </message>
    <message>
        <source>Investments differ from your holdings by %@</source>
        <translation>Las inversiones difieren de tus posiciones en %@</translation>
    </message>
    <message>
        <source>Matches %@</source>
        <translation>Coincide con %@</translation>
    </message>
    <message>
        <source>Matches %@ · %@</source>
        <translation>Coincide con %@ · %@</translation>
    </message>
    <message>
        <source>Matches the banks</source>
        <translation>Coincide con los bancos</translation>
    </message>
    <message>
        <source>Monthly average</source>
        <translation>Promedio mensual</translation>
    </message>
    <message>
        <source>Months [report]</source>
        <translation>Meses</translation>
    </message>
    <message>
        <source>Months before your books start (%@) are left out.</source>
        <translation>Se omiten los meses anteriores al inicio de tus libros (%@).</translation>
    </message>
    <message>
        <source>Entries dated before your books start (%@) count in the opening balances, not in this report: %@.</source>
        <translation>Los asientos con fecha anterior al inicio de tus libros (%@) cuentan en los saldos iniciales, no en este informe: %@.</translation>
    </message>
    <message>
        <source>Movement [report]</source>
        <translation>Movimiento</translation>
    </message>
    <message>
        <source>Net income</source>
        <translation>Resultado neto</translation>
    </message>
    <message>
        <source>Net income · cash</source>
        <translation>Resultado neto · caja</translation>
    </message>
    <message>
        <source>Next steps</source>
        <translation>Próximos pasos</translation>
    </message>
    <message>
        <source>Nothing sold or earned on investments yet.</source>
        <translation>Aún no se ha vendido ni ganado nada con inversiones.</translation>
    </message>
    <message>
        <source>Off by %@ against the banks</source>
        <translation>Diferencia de %@ con los bancos</translation>
    </message>
    <message>
        <source>Off by %@ · assets differ from liabilities + equity</source>
        <translation>Diferencia de %@ · los activos no coinciden con pasivos + patrimonio</translation>
    </message>
    <message>
        <source>Off by %@ · debits and credits differ</source>
        <translation>Diferencia de %@ · el debe y el haber no coinciden</translation>
    </message>
    <message>
        <source>Oldest first</source>
        <translation>Más antiguas primero</translation>
    </message>
    <message>
        <source>One row per customer or vendor.</source>
        <translation>Una fila por cliente o proveedor.</translation>
    </message>
    <message>
        <source>Only this report’s figures and period, sent to %@ with your key. No tools, no other data from your books.</source>
        <translation>Solo las cifras y el período de este informe, enviados a %@ con tu clave. Sin herramientas ni otros datos de tus libros.</translation>
    </message>
    <message>
        <source>Only this report’s figures and period, through the %@ app on this computer and your own account. No tools, no other data from your books. Kelvo never uploads anything itself.</source>
        <translation>Solo las cifras y el período de este informe, a través de la app %@ de este ordenador y tu propia cuenta. Sin herramientas ni otros datos de tus libros. Kelvo nunca sube nada por sí mismo.</translation>
    </message>
    <message>
        <source>Opening [report]</source>
        <translation>Saldo inicial</translation>
    </message>
    <message>
        <source>Over %@</source>
        <translation>Más de %@</translation>
    </message>
    <message>
        <source>Over %@ days</source>
        <translation>Más de %@ días</translation>
    </message>
    <message>
        <source>Over %@ months</source>
        <translation>Más de %@ meses</translation>
    </message>
    <message>
        <source>Over 1 month</source>
        <translation>Más de 1 mes</translation>
    </message>
    <message>
        <source>Owed to you</source>
        <translation>Te deben</translation>
    </message>
    <message>
        <source>Partly final</source>
        <translation>Parcialmente definitivo</translation>
    </message>
    <message>
        <source>Payables aging</source>
        <translation>Antigüedad de cuentas por pagar</translation>
    </message>
    <message>
        <source>Previous period</source>
        <translation>Período anterior</translation>
    </message>
    <message>
        <source>Profit &amp; loss fills in as soon as you record income or an expense. Record a transaction, create an invoice, or import a bank statement.</source>
        <translation>Las pérdidas y ganancias se completan en cuanto registres un ingreso o un gasto. Registra una transacción, crea una factura o importa un extracto bancario.</translation>
    </message>
    <message>
        <source>Profit and loss</source>
        <translation>Pérdidas y ganancias</translation>
    </message>
    <message>
        <source>Q%@ %@</source>
        <translation>T%@ %@</translation>
    </message>
    <message>
        <source>Quarterly average</source>
        <translation>Promedio trimestral</translation>
    </message>
    <message>
        <source>Quarters [report]</source>
        <translation>Trimestres</translation>
    </message>
    <message>
        <source>Realized gains</source>
        <translation>Ganancias/pérdidas realizadas</translation>
    </message>
    <message>
        <source>Realized gains and investment income</source>
        <translation>Ganancias/pérdidas realizadas e ingresos de inversión</translation>
    </message>
    <message>
        <source>Receivables aging</source>
        <translation>Antigüedad de cuentas por cobrar</translation>
    </message>
    <message>
        <source>Same period last year</source>
        <translation>Mismo período del año pasado</translation>
    </message>
    <message>
        <source>Show this account’s entries</source>
        <translation>Mostrar los asientos de esta cuenta</translation>
    </message>
    <message>
        <source>Since fiscal year start</source>
        <translation>Desde el inicio del ejercicio</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Resumen</translation>
    </message>
    <message>
        <source>Supplier · bill</source>
        <translation>Proveedor · factura de proveedor</translation>
    </message>
    <message>
        <source>Tax withheld</source>
        <translation>Impuesto retenido</translation>
    </message>
    <message>
        <source>The balance sheet fills in as soon as you record an opening balance or a transaction.</source>
        <translation>El balance de situación se completa en cuanto registres un saldo inicial o una transacción.</translation>
    </message>
    <message>
        <source>The books are closed for this whole period</source>
        <translation>Los libros están cerrados durante todo este período</translation>
    </message>
    <message>
        <source>The books are closed through %@, so these figures are final. Reopen in Settings › Fiscal year &amp; closing.</source>
        <translation>Los libros están cerrados hasta el %@, así que estas cifras son definitivas. Reabre en Ajustes › Ejercicio y cierre.</translation>
    </message>
    <message>
        <source>The columns read %@.</source>
        <translation>Las columnas son %@.</translation>
    </message>
    <message>
        <source>The trial balance lists every account once something is posted.</source>
        <translation>El balance de sumas y saldos muestra cada cuenta en cuanto se registre algo.</translation>
    </message>
    <message>
        <source>Unpaid bills</source>
        <translation>Facturas de proveedores impagadas</translation>
    </message>
    <message>
        <source>Unrealized gains (holdings not sold) are on the Balance sheet and in Profit &amp; loss, not here.</source>
        <translation>Las ganancias/pérdidas no realizadas (posiciones no vendidas) están en el balance de situación y en la cuenta de pérdidas y ganancias, no aquí.</translation>
    </message>
    <message>
        <source>Up to 1 month</source>
        <translation>Hasta 1 mes</translation>
    </message>
    <message>
        <source>Use %@ instead</source>
        <translation>Usar %@ en su lugar</translation>
    </message>
    <message>
        <source>Watch</source>
        <translation>A vigilar</translation>
    </message>
    <message>
        <source>Weakest month</source>
        <translation>Peor mes</translation>
    </message>
    <message>
        <source>Weakest quarter</source>
        <translation>Peor trimestre</translation>
    </message>
    <message>
        <source>What changed</source>
        <translation>Qué cambió</translation>
    </message>
    <message>
        <source>Years [report]</source>
        <translation>Años</translation>
    </message>
    <message>
        <source>Years are your fiscal year (from %@)</source>
        <translation>Los años son tu ejercicio (desde %@)</translation>
    </message>
    <message>
        <source>You owe</source>
        <translation>Debes</translation>
    </message>
    <message>
        <source>Your figures are already short: thousands would round them away.</source>
        <translation>Tus cifras ya son cortas: en miles se redondearían a nada.</translation>
    </message>
    <message>
        <source>accounts with no activity are hidden (View)</source>
        <translation>las cuentas sin movimientos están ocultas (Ver)</translation>
    </message>
    <message>
        <source>accrual basis: %@</source>
        <translation>base de devengo: %@</translation>
    </message>
    <message>
        <source>aged by invoice date in %@</source>
        <translation>antigüedad por fecha de factura en %@</translation>
    </message>
    <message>
        <source>balance-sheet accounts at their balance; income and expenses for the fiscal year from %@</source>
        <translation>cuentas de balance por su saldo; ingresos y gastos del ejercicio desde %@</translation>
    </message>
    <message>
        <source>bank and cash accounts %@</source>
        <translation>cuentas bancarias y de caja %@</translation>
    </message>
    <message>
        <source>by due date</source>
        <translation>por fecha de vencimiento</translation>
    </message>
    <message>
        <source>compared with %@</source>
        <translation>comparado con %@</translation>
    </message>
    <message>
        <source>edited by you</source>
        <translation>editado por ti</translation>
    </message>
    <message>
        <source>equals total assets</source>
        <translation>igual al total de activos</translation>
    </message>
    <message>
        <source>fiscal year from %@</source>
        <translation>ejercicio desde %@</translation>
    </message>
    <message>
        <source>lateness counts from the due date</source>
        <translation>el retraso cuenta desde el vencimiento</translation>
    </message>
    <message>
        <source>nothing sold in %@</source>
        <translation>nada vendido en %@</translation>
    </message>
    <message>
        <source>one row per customer or vendor (View › Show invoices for the detail)</source>
        <translation>una fila por cliente o proveedor (Ver › Mostrar facturas para el detalle)</translation>
    </message>
    <message>
        <source>overpayments and credits are listed apart</source>
        <translation>los pagos en exceso y los abonos se listan aparte</translation>
    </message>
    <message>
        <source>unrealized gains are on the Balance sheet and in Profit and loss</source>
        <translation>las ganancias/pérdidas no realizadas están en el balance de situación y en la cuenta de pérdidas y ganancias</translation>
    </message>
    <message>
        <source>— %@ is before your books start (%@), so there’s nothing to compare with yet.</source>
        <translation>— %@ es anterior al inicio de tus libros (%@), así que aún no hay con qué comparar.</translation>
    </message>
    <message>
        <source>Accrual</source>
        <translation>Devengo</translation>
    </message>
    <message>
        <source>Age by</source>
        <translation>Antigüedad por</translation>
    </message>
    <message>
        <source>Amounts</source>
        <translation>Importes</translation>
    </message>
    <message>
        <source>Analyse</source>
        <translation>Analizar</translation>
    </message>
    <message>
        <source>Basis</source>
        <translation>Base</translation>
    </message>
    <message>
        <source>Before your books start</source>
        <translation>Antes del inicio de tus libros</translation>
    </message>
    <message>
        <source>Cash</source>
        <translation>Efectivo</translation>
    </message>
    <message>
        <source>Click a line to open its entry</source>
        <translation>Haz clic en una línea para abrir su asiento</translation>
    </message>
    <message>
        <source>Earlier columns</source>
        <translation>Columnas anteriores</translation>
    </message>
    <message>
        <source>Fiscal year &amp; closing</source>
        <translation>Ejercicio y cierre</translation>
    </message>
    <message>
        <source>Import statement</source>
        <translation>Importar extracto</translation>
    </message>
    <message>
        <source>Invoice date</source>
        <translation>Fecha de factura</translation>
    </message>
    <message>
        <source>Later columns</source>
        <translation>Columnas posteriores</translation>
    </message>
    <message>
        <source>No entries in this period.</source>
        <translation>No hay asientos en este período.</translation>
    </message>
    <message>
        <source>Nothing posted yet</source>
        <translation>Aún no hay nada registrado</translation>
    </message>
    <message>
        <source>Open in General ledger</source>
        <translation>Abrir en el libro mayor</translation>
    </message>
    <message>
        <source>Show account codes</source>
        <translation>Mostrar códigos de cuenta</translation>
    </message>
    <message>
        <source>Show accounts with no activity</source>
        <translation>Mostrar cuentas sin movimientos</translation>
    </message>
    <message>
        <source>Show invoices</source>
        <translation>Mostrar facturas</translation>
    </message>
    <message>
        <source>credit</source>
        <translation>abono</translation>
    </message>
    <message>
        <source>%@ by %@</source>
        <translation>%@ al %@</translation>
    </message>
    <message>
        <source>%@ · overdue</source>
        <translation>%@ · vencida</translation>
    </message>
    <message numerus="yes">
        <source>%ld items · all booked</source>
        <translation>
            <numerusform>%ld elemento · contabilizado</numerusform>
            <numerusform>%ld elementos · todos contabilizados</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld overdue · %@</source>
        <translation>
            <numerusform>1 vencida · %2$@</numerusform>
            <numerusform>%ld vencidas · %@</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld recurring items due</source>
        <translation>
            <numerusform>%ld elemento recurrente pendiente</numerusform>
            <numerusform>%ld elementos recurrentes pendientes</numerusform>
        </translation>
    </message>
    <message>
        <source>Back to today</source>
        <translation>Volver a hoy</translation>
    </message>
    <message>
        <source>Cash after</source>
        <translation>Efectivo después</translation>
    </message>
    <message>
        <source>Cash at end of day</source>
        <translation>Efectivo al final del día</translation>
    </message>
    <message>
        <source>Cash at end, %@</source>
        <translation>Efectivo al final, %@</translation>
    </message>
    <message>
        <source>Cash today</source>
        <translation>Efectivo hoy</translation>
    </message>
    <message>
        <source>Cash today · %@</source>
        <translation>Efectivo hoy · %@</translation>
    </message>
    <message>
        <source>Click to see the list</source>
        <translation>Haz clic para ver la lista</translation>
    </message>
    <message>
        <source>Coming up</source>
        <translation>Próximamente</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message numerus="yes">
        <source>Create %ld drafts</source>
        <translation>
            <numerusform>Crear %ld borrador</numerusform>
            <numerusform>Crear %ld borradores</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Create %ld drafts for recurring items due by today?</source>
        <translation>
            <numerusform>¿Crear %ld borrador para los elementos recurrentes pendientes hasta hoy?</numerusform>
            <numerusform>¿Crear %ld borradores para los elementos recurrentes pendientes hasta hoy?</numerusform>
        </translation>
    </message>
    <message>
        <source>Create drafts…</source>
        <translation>Crear borradores…</translation>
    </message>
    <message>
        <source>Draft entry · doesn’t move cash</source>
        <translation>Asiento en borrador · no mueve efectivo</translation>
    </message>
    <message>
        <source>Draft · not cash</source>
        <translation>Borrador · sin efectivo</translation>
    </message>
    <message>
        <source>Draft, not cash · %@</source>
        <translation>Borrador, sin efectivo · %@</translation>
    </message>
    <message>
        <source>Due · invoice or bill</source>
        <translation>Vence · factura o factura de proveedor</translation>
    </message>
    <message>
        <source>Expected</source>
        <translation>Previsto</translation>
    </message>
    <message>
        <source>Expected in</source>
        <translation>Entradas previstas</translation>
    </message>
    <message>
        <source>Expected out</source>
        <translation>Salidas previstas</translation>
    </message>
    <message>
        <source>Investments · expected, from last year</source>
        <translation>Inversiones · previsto, según el año pasado</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Elemento</translation>
    </message>
    <message>
        <source>Lowest point</source>
        <translation>Punto más bajo</translation>
    </message>
    <message>
        <source>New on %@</source>
        <translation>Nueva el %@</translation>
    </message>
    <message>
        <source>New transaction on %@</source>
        <translation>Nueva transacción el %@</translation>
    </message>
    <message>
        <source>Next 14 days</source>
        <translation>Próximos 14 días</translation>
    </message>
    <message>
        <source>Nothing booked or scheduled this month.</source>
        <translation>No hay nada contabilizado ni programado este mes.</translation>
    </message>
    <message>
        <source>Nothing due in the next two weeks.</source>
        <translation>No vence nada en las próximas dos semanas.</translation>
    </message>
    <message>
        <source>Nothing in %@</source>
        <translation>Nada en %@</translation>
    </message>
    <message>
        <source>Nothing is booked or scheduled this month.</source>
        <translation>No hay nada contabilizado ni programado este mes.</translation>
    </message>
    <message>
        <source>Nothing on this day</source>
        <translation>Nada este día</translation>
    </message>
    <message>
        <source>Open in Taxes</source>
        <translation>Abrir en Impuestos</translation>
    </message>
    <message>
        <source>Overdue invoices and non-cash drafts aren’t counted</source>
        <translation>No se cuentan las facturas vencidas ni los borradores sin efectivo</translation>
    </message>
    <message>
        <source>Overdue items and drafts don’t change “Cash after” until they’re paid or posted.</source>
        <translation>Los elementos vencidos y los borradores no cambian «Efectivo después» hasta que se pagan o se contabilizan.</translation>
    </message>
    <message>
        <source>Planned · recurring</source>
        <translation>Planificado · recurrente</translation>
    </message>
    <message>
        <source>Projected %@</source>
        <translation>Previsto %@</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Registrar</translation>
    </message>
    <message>
        <source>Record payment…</source>
        <translation>Registrar pago…</translation>
    </message>
    <message>
        <source>Record…</source>
        <translation>Registrar…</translation>
    </message>
    <message>
        <source>Review drafts</source>
        <translation>Revisar borradores</translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>Mostrar todo</translation>
    </message>
    <message>
        <source>Showing drafts that move no cash</source>
        <translation>Se muestran los borradores que no mueven efectivo</translation>
    </message>
    <message>
        <source>Showing overdue items</source>
        <translation>Se muestran los elementos vencidos</translation>
    </message>
    <message>
        <source>Tax deadline</source>
        <translation>Plazo fiscal</translation>
    </message>
    <message>
        <source>Tax deadline · %@</source>
        <translation>Plazo fiscal · %@</translation>
    </message>
    <message>
        <source>These books start in %@, so there’s nothing booked or scheduled this month.</source>
        <translation>Estos libros empiezan en %@, así que no hay nada contabilizado ni programado este mes.</translation>
    </message>
    <message>
        <source>Today is %@</source>
        <translation>Hoy es %@</translation>
    </message>
    <message>
        <source>Up to date</source>
        <translation>Al día</translation>
    </message>
    <message>
        <source>Week of %@ – %@</source>
        <translation>Semana del %@ al %@</translation>
    </message>
    <message>
        <source>Week · cash</source>
        <translation>Semana · efectivo</translation>
    </message>
    <message>
        <source>and %ld more</source>
        <translation>y %ld más</translation>
    </message>
    <message>
        <source>bill</source>
        <translation>factura de proveedor</translation>
    </message>
    <message>
        <source>booked net</source>
        <translation>neto contabilizado</translation>
    </message>
    <message>
        <source>coupon</source>
        <translation>cupón</translation>
    </message>
    <message>
        <source>dividend</source>
        <translation>dividendo</translation>
    </message>
    <message>
        <source>half-year interest</source>
        <translation>intereses semestrales</translation>
    </message>
    <message>
        <source>interest</source>
        <translation>intereses</translation>
    </message>
    <message>
        <source>matures</source>
        <translation>vence</translation>
    </message>
    <message>
        <source>paid back</source>
        <translation>reembolsado</translation>
    </message>
    <message>
        <source>%@ entered</source>
        <translation>%@ registrada</translation>
    </message>
    <message>
        <source>%@ issued</source>
        <translation>%@ emitida</translation>
    </message>
    <message numerus="yes">
        <source>%ld drafts are dated on or before then. They can’t be posted after closing.</source>
        <translation>
            <numerusform>%ld borrador tiene fecha igual o anterior. No se podrá contabilizar después del cierre.</numerusform>
            <numerusform>%ld borradores tienen fecha igual o anterior. No se podrán contabilizar después del cierre.</numerusform>
        </translation>
    </message>
    <message>
        <source>%ld of %ld contacts</source>
        <translation>%ld de %ld contactos</translation>
    </message>
    <message numerus="yes">
        <source>%ld overdue</source>
        <translation>
            <numerusform>%ld vencida</numerusform>
            <numerusform>%ld vencidas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld prices are older than %@</source>
        <translation>
            <numerusform>%ld precio es anterior al %@</numerusform>
            <numerusform>%ld precios son anteriores al %@</numerusform>
        </translation>
    </message>
    <message>
        <source>1–30 days</source>
        <translation>1–30 días</translation>
    </message>
    <message>
        <source>31–60 days</source>
        <translation>31–60 días</translation>
    </message>
    <message>
        <source>61–90 days</source>
        <translation>61–90 días</translation>
    </message>
    <message>
        <source>Add customers and vendors to tag entries, invoices and bills.</source>
        <translation>Añade clientes y proveedores para etiquetar asientos, facturas y facturas de proveedor.</translation>
    </message>
    <message>
        <source>Archived contacts leave the lists and pickers. Their history stays in the books, and Restore brings them back.</source>
        <translation>Los contactos archivados salen de las listas y selectores. Su historial sigue en los libros y Restaurar los recupera.</translation>
    </message>
    <message>
        <source>Avg. days to pay</source>
        <translation>Días medios de pago</translation>
    </message>
    <message>
        <source>Billed this year</source>
        <translation>Facturado por el proveedor este año</translation>
    </message>
    <message>
        <source>Close through</source>
        <translation>Cerrar hasta</translation>
    </message>
    <message>
        <source>Closed through %@.</source>
        <translation>Cerrado hasta el %@.</translation>
    </message>
    <message>
        <source>Contact person</source>
        <translation>Persona de contacto</translation>
    </message>
    <message>
        <source>Couldn’t reopen</source>
        <translation>No se pudo reabrir</translation>
    </message>
    <message>
        <source>Customer and vendor</source>
        <translation>Cliente y proveedor</translation>
    </message>
    <message>
        <source>Customer since %@</source>
        <translation>Cliente desde %@</translation>
    </message>
    <message>
        <source>Customers</source>
        <translation>Clientes</translation>
    </message>
    <message>
        <source>Customers owe you</source>
        <translation>Te deben los clientes</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Día</translation>
    </message>
    <message>
        <source>Days until due. Sets the due date on new documents.</source>
        <translation>Días hasta el vencimiento. Fija la fecha de vencimiento de los documentos nuevos.</translation>
    </message>
    <message>
        <source>Default currency</source>
        <translation>Moneda predeterminada</translation>
    </message>
    <message>
        <source>Default · %@</source>
        <translation>Predeterminado · %@</translation>
    </message>
    <message>
        <source>Document language</source>
        <translation>Idioma del documento</translation>
    </message>
    <message>
        <source>Edit tax code</source>
        <translation>Editar código de impuesto</translation>
    </message>
    <message>
        <source>Every digit is kept.</source>
        <translation>Se conservan todos los dígitos.</translation>
    </message>
    <message>
        <source>Everything after the opening balances can be changed again, by you and by agents. Close them again when you’re done.</source>
        <translation>Todo lo posterior a los saldos iniciales se podrá volver a cambiar, por ti y por los agentes. Vuelve a cerrarlos cuando termines.</translation>
    </message>
    <message>
        <source>Exempt [tax kind]</source>
        <translation>Exento</translation>
    </message>
    <message>
        <source>Exempt codes post nowhere</source>
        <translation>Los códigos exentos no se contabilizan</translation>
    </message>
    <message>
        <source>Exempt sales are listed on sales returns; nothing is owed on them.</source>
        <translation>Las ventas exentas figuran en las declaraciones de ventas; no se debe nada por ellas.</translation>
    </message>
    <message>
        <source>Has open balance</source>
        <translation>Con saldo pendiente</translation>
    </message>
    <message>
        <source>Hidden from lists and pickers. Its history stays in the books.</source>
        <translation>Oculto en listas y selectores. Su historial sigue en los libros.</translation>
    </message>
    <message>
        <source>Holdings at market are at their %@ prices.</source>
        <translation>Las posiciones a valor de mercado están a sus precios del %@.</translation>
    </message>
    <message>
        <source>Invoiced this year</source>
        <translation>Facturado este año</translation>
    </message>
    <message>
        <source>Invoices, payments and credits in the period, with what’s still open. Send it to chase payment.</source>
        <translation>Facturas, pagos y abonos del periodo, con lo que sigue pendiente. Envíalo para reclamar el pago.</translation>
    </message>
    <message>
        <source>Last activity</source>
        <translation>Última actividad</translation>
    </message>
    <message>
        <source>Late</source>
        <translation>Vencido</translation>
    </message>
    <message>
        <source>New invoices for %@ start in %@ and %@, written %@. Each invoice can still be changed.</source>
        <translation>Las facturas nuevas para %@ empiezan en %@ y %@, escritas %@. Cada factura se puede seguir cambiando.</translation>
    </message>
    <message>
        <source>New tax code</source>
        <translation>Nuevo código de impuesto</translation>
    </message>
    <message>
        <source>No account</source>
        <translation>Sin cuenta</translation>
    </message>
    <message>
        <source>No contacts yet</source>
        <translation>Aún no hay contactos</translation>
    </message>
    <message>
        <source>No email or phone yet</source>
        <translation>Sin correo ni teléfono todavía</translation>
    </message>
    <message>
        <source>No return to file</source>
        <translation>Sin declaración que presentar</translation>
    </message>
    <message>
        <source>Not set</source>
        <translation>Sin definir</translation>
    </message>
    <message>
        <source>Not tracked</source>
        <translation>Sin seguimiento</translation>
    </message>
    <message>
        <source>Nothing on or before that day can be changed, by you or by any AI agent. Reports up to then become Final. No entry is posted and no money moves. Reopen undoes it.</source>
        <translation>Nada en ese día o antes podrá cambiarse, ni por ti ni por ningún agente de IA. Los informes hasta entonces pasan a ser definitivos. No se contabiliza ningún asiento ni se mueve dinero. Reabrir lo deshace.</translation>
    </message>
    <message>
        <source>Open balance</source>
        <translation>Saldo pendiente</translation>
    </message>
    <message>
        <source>Open: nothing is locked.</source>
        <translation>Abierto: nada está bloqueado.</translation>
    </message>
    <message>
        <source>Open: only the opening balances on %@ are locked.</source>
        <translation>Abierto: solo están bloqueados los saldos iniciales del %@.</translation>
    </message>
    <message>
        <source>Optional. Printed as “Attn.” under their name on invoices.</source>
        <translation>Opcional. Se imprime como «A la atención de» bajo su nombre en las facturas.</translation>
    </message>
    <message>
        <source>Over 90 days</source>
        <translation>Más de 90 días</translation>
    </message>
    <message>
        <source>Owes you</source>
        <translation>Te debe</translation>
    </message>
    <message>
        <source>PDF documents</source>
        <translation>Documentos PDF</translation>
    </message>
    <message>
        <source>Paper for this contact</source>
        <translation>Documentos para este contacto</translation>
    </message>
    <message>
        <source>Payment made · %@</source>
        <translation>Pago realizado · %@</translation>
    </message>
    <message>
        <source>Payment received · %@</source>
        <translation>Pago recibido · %@</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Periodo</translation>
    </message>
    <message>
        <source>Posts to</source>
        <translation>Se contabiliza en</translation>
    </message>
    <message>
        <source>Purchase [tax kind]</source>
        <translation>Compra</translation>
    </message>
    <message>
        <source>Refund paid · %@</source>
        <translation>Reembolso pagado · %@</translation>
    </message>
    <message>
        <source>Refund received · %@</source>
        <translation>Reembolso recibido · %@</translation>
    </message>
    <message>
        <source>Reopen the books?</source>
        <translation>¿Reabrir los libros?</translation>
    </message>
    <message>
        <source>Return due</source>
        <translation>Vencimiento de la declaración</translation>
    </message>
    <message>
        <source>Revalue investments</source>
        <translation>Revalorizar inversiones</translation>
    </message>
    <message>
        <source>Sales [tax kind]</source>
        <translation>Ventas</translation>
    </message>
    <message>
        <source>Search name, email, phone, tax ID</source>
        <translation>Buscar nombre, correo, teléfono, NIF</translation>
    </message>
    <message>
        <source>Show drafts</source>
        <translation>Ver borradores</translation>
    </message>
    <message>
        <source>Statement %@ %@</source>
        <translation>Extracto %@ %@</translation>
    </message>
    <message>
        <source>Statement %@ [customer]</source>
        <translation>Extracto %@</translation>
    </message>
    <message>
        <source>Statement for %@</source>
        <translation>Extracto para %@</translation>
    </message>
    <message>
        <source>Statement…</source>
        <translation>Extracto de cuenta…</translation>
    </message>
    <message>
        <source>The deadline (%@ each year) shows on your Calendar.</source>
        <translation>El plazo (el %@ de cada año) aparece en tu Calendario.</translation>
    </message>
    <message>
        <source>The deadline (the %@ after each month) shows on your Calendar.</source>
        <translation>El plazo (el día %@ tras cada mes) aparece en tu Calendario.</translation>
    </message>
    <message>
        <source>The deadline (the %@ after each quarter) shows on your Calendar.</source>
        <translation>El plazo (el día %@ tras cada trimestre) aparece en tu Calendario.</translation>
    </message>
    <message>
        <source>They still owe you %@.</source>
        <translation>Todavía te deben %@.</translation>
    </message>
    <message>
        <source>Try another tab or filter, or clear the search.</source>
        <translation>Prueba otra pestaña u otro filtro, o borra la búsqueda.</translation>
    </message>
    <message>
        <source>Try another tab, search or filter.</source>
        <translation>Prueba otra pestaña, búsqueda o filtro.</translation>
    </message>
    <message>
        <source>Use the rates that apply to your business. Tag invoice, bill or payroll lines with this code.</source>
        <translation>Usa los tipos que se aplican a tu negocio. Etiqueta con este código las líneas de facturas, facturas de proveedor o nóminas.</translation>
    </message>
    <message>
        <source>Usual account</source>
        <translation>Cuenta habitual</translation>
    </message>
    <message>
        <source>VAT-11</source>
        <translation>IVA-21</translation>
    </message>
    <message>
        <source>Vendor since %@</source>
        <translation>Proveedor desde %@</translation>
    </message>
    <message>
        <source>Vendors</source>
        <translation>Proveedores</translation>
    </message>
    <message>
        <source>Withholding [tax kind]</source>
        <translation>Retención</translation>
    </message>
    <message>
        <source>You owe vendors</source>
        <translation>Debes a proveedores</translation>
    </message>
    <message>
        <source>You still owe them %@.</source>
        <translation>Todavía les debes %@.</translation>
    </message>
    <message>
        <source>change to book %@</source>
        <translation>cambio en libros %@</translation>
    </message>
    <message>
        <source>e.g. Acme Robotics</source>
        <translation>p. ej., Acme Robotics</translation>
    </message>
    <message>
        <source>e.g. Dana Whitfield, Accounts payable</source>
        <translation>p. ej., Dana Whitfield, Cuentas a pagar</translation>
    </message>
    <message>
        <source>e.g. Value added tax</source>
        <translation>p. ej., Impuesto sobre el valor añadido</translation>
    </message>
    <message>
        <source>this contact</source>
        <translation>este contacto</translation>
    </message>
    <message numerus="yes">
        <source>used on %ld lines</source>
        <translation>
            <numerusform>usado en %ld línea</numerusform>
            <numerusform>usado en %ld líneas</numerusform>
        </translation>
    </message>
    <message>
        <source>used on 1 line</source>
        <translation>usado en 1 línea</translation>
    </message>
    <message>
        <source>%@ · credit on %@</source>
        <translation>%@ · abono sobre %@</translation>
    </message>
    <message>
        <source>Charges − payments</source>
        <translation>Cargos − pagos</translation>
    </message>
    <message>
        <source>Date · document</source>
        <translation>Fecha · documento</translation>
    </message>
    <message>
        <source>Opening balance</source>
        <translation>Saldo inicial</translation>
    </message>
    <message>
        <source>Statement</source>
        <translation>Extracto de cuenta</translation>
    </message>
    <message>
        <source>Still open</source>
        <translation>Pendiente</translation>
    </message>
    <message>
        <source>Assets equal liabilities plus equity</source>
        <translation>El activo es igual al pasivo más el patrimonio neto</translation>
    </message>
    <message>
        <source>Bought investments</source>
        <translation>Inversiones compradas</translation>
    </message>
    <message>
        <source>Cash at the end</source>
        <translation>Efectivo al final</translation>
    </message>
    <message>
        <source>Cash at the start</source>
        <translation>Efectivo al inicio</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Coste</translation>
    </message>
    <message>
        <source>Cost of revenue</source>
        <translation>Coste de ventas</translation>
    </message>
    <message>
        <source>Credits and overpayments</source>
        <translation>Abonos y pagos en exceso</translation>
    </message>
    <message>
        <source>Credits from suppliers</source>
        <translation>Abonos de proveedores</translation>
    </message>
    <message>
        <source>Debits equal credits</source>
        <translation>El debe es igual al haber</translation>
    </message>
    <message>
        <source>Earnings from earlier years</source>
        <translation>Resultados de ejercicios anteriores</translation>
    </message>
    <message>
        <source>Earnings before the books start</source>
        <translation>Resultados anteriores al inicio de los libros</translation>
    </message>
    <message>
        <source>Financing activities</source>
        <translation>Actividades de financiación</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>Ganancia/pérdida</translation>
    </message>
    <message>
        <source>Gross profit</source>
        <translation>Beneficio bruto</translation>
    </message>
    <message>
        <source>Income · gross, tax withheld and net</source>
        <translation>Ingresos · bruto, impuesto retenido y neto</translation>
    </message>
    <message>
        <source>Investing activities</source>
        <translation>Actividades de inversión</translation>
    </message>
    <message>
        <source>Investments match your holdings</source>
        <translation>Las inversiones coinciden con tus posiciones</translation>
    </message>
    <message>
        <source>Less income reinvested · not cash</source>
        <translation>Menos ingresos reinvertidos · no es efectivo</translation>
    </message>
    <message>
        <source>Less realized gains · counted in investing</source>
        <translation>Menos ganancias/pérdidas realizadas · contadas en inversión</translation>
    </message>
    <message>
        <source>Less unrealized gains · not cash</source>
        <translation>Menos ganancias/pérdidas no realizadas · no es efectivo</translation>
    </message>
    <message>
        <source>Matches the change in your bank balances</source>
        <translation>Coincide con la variación de tus saldos bancarios</translation>
    </message>
    <message>
        <source>Net cash from financing activities</source>
        <translation>Efectivo neto de actividades de financiación</translation>
    </message>
    <message>
        <source>Net cash from investing activities</source>
        <translation>Efectivo neto de actividades de inversión</translation>
    </message>
    <message>
        <source>Net cash from operating activities</source>
        <translation>Efectivo neto de actividades de operación</translation>
    </message>
    <message>
        <source>Net change in cash</source>
        <translation>Variación neta del efectivo</translation>
    </message>
    <message>
        <source>Net income, year to date</source>
        <translation>Resultado neto del año a la fecha</translation>
    </message>
    <message>
        <source>No contact</source>
        <translation>Sin contacto</translation>
    </message>
    <message>
        <source>No income in this period</source>
        <translation>Sin ingresos en este período</translation>
    </message>
    <message>
        <source>Nothing in this period</source>
        <translation>Nada en este período</translation>
    </message>
    <message>
        <source>Nothing sold in this period</source>
        <translation>Nada vendido en este período</translation>
    </message>
    <message>
        <source>Operating activities</source>
        <translation>Actividades de operación</translation>
    </message>
    <message>
        <source>Operating expenses</source>
        <translation>Gastos operativos</translation>
    </message>
    <message>
        <source>Operating profit</source>
        <translation>Beneficio operativo</translation>
    </message>
    <message>
        <source>Other income and expenses</source>
        <translation>Otros ingresos y gastos</translation>
    </message>
    <message>
        <source>Other income · investments</source>
        <translation>Otros ingresos · inversiones</translation>
    </message>
    <message>
        <source>Proceeds</source>
        <translation>Importe obtenido</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <source>Realized gains and income</source>
        <translation>Ganancias/pérdidas realizadas e ingresos</translation>
    </message>
    <message>
        <source>Sales</source>
        <translation>Ventas</translation>
    </message>
    <message>
        <source>Sold %@</source>
        <translation>Venta de %@</translation>
    </message>
    <message>
        <source>Sold investments</source>
        <translation>Inversiones vendidas</translation>
    </message>
    <message>
        <source>Total assets</source>
        <translation>Total activos</translation>
    </message>
    <message>
        <source>Total cost of revenue</source>
        <translation>Total coste de ventas</translation>
    </message>
    <message>
        <source>Total equity</source>
        <translation>Total patrimonio</translation>
    </message>
    <message>
        <source>Total from investments</source>
        <translation>Resultado de las inversiones</translation>
    </message>
    <message>
        <source>Total income</source>
        <translation>Total ingresos</translation>
    </message>
    <message>
        <source>Total liabilities</source>
        <translation>Total pasivos</translation>
    </message>
    <message>
        <source>Total liabilities &amp; equity</source>
        <translation>Total pasivos y patrimonio</translation>
    </message>
    <message>
        <source>Total operating expenses</source>
        <translation>Total gastos operativos</translation>
    </message>
    <message>
        <source>Total other income and expenses</source>
        <translation>Total otros ingresos y gastos</translation>
    </message>
    <message>
        <source>Total owed to you</source>
        <translation>Total que te deben</translation>
    </message>
    <message>
        <source>Total realized gains</source>
        <translation>Total ganancias/pérdidas realizadas</translation>
    </message>
    <message>
        <source>Total you owe</source>
        <translation>Total que debes</translation>
    </message>
    <message>
        <source>Payables</source>
        <translation>Por pagar</translation>
    </message>
    <message>
        <source>Receivables</source>
        <translation>Por cobrar</translation>
    </message>
    <message>
        <source>Cash [basis]</source>
        <translation>Caja</translation>
    </message>
    <message>
        <source>Periods</source>
        <translation>Períodos</translation>
    </message>
    <message>
        <source>View [report menu]</source>
        <translation>Ver</translation>
    </message>
    <message>
        <source>%@ mo if all income stopped</source>
        <translation>%@ meses si se detienen todos los ingresos</translation>
    </message>
    <message>
        <source>%@ months if you sold investments</source>
        <translation>%@ meses si vendes las inversiones</translation>
    </message>
    <message>
        <source>%@ profit</source>
        <translation>Beneficio de %@</translation>
    </message>
    <message>
        <source>%@ unrealized</source>
        <translation>%@ no realizado</translation>
    </message>
    <message>
        <source>%@ vs %@</source>
        <translation>%@ frente a %@</translation>
    </message>
    <message>
        <source>%@ vs the 12 months before</source>
        <translation>%@ frente a los 12 meses anteriores</translation>
    </message>
    <message>
        <source>%@ · %@ vs %@</source>
        <translation>%@ · %@ frente a %@</translation>
    </message>
    <message>
        <source>%@ × %@</source>
        <translation>%@ × %@</translation>
    </message>
    <message>
        <source>%@%% margin</source>
        <translation>%@%% de margen</translation>
    </message>
    <message numerus="yes">
        <source>%ld holdings</source>
        <translation>
            <numerusform>%ld posición</numerusform>
            <numerusform>%ld posiciones</numerusform>
        </translation>
    </message>
    <message>
        <source>%ld of %ld done</source>
        <translation>%ld de %ld hechos</translation>
    </message>
    <message>
        <source>ARR</source>
        <translation>Ingresos recurrentes/año</translation>
    </message>
    <message>
        <source>ARR %@</source>
        <translation>%@ al año</translation>
    </message>
    <message>
        <source>All-time %@</source>
        <translation>Histórico %@</translation>
    </message>
    <message>
        <source>All-time revenue</source>
        <translation>Ingresos históricos</translation>
    </message>
    <message>
        <source>Behind</source>
        <translation>Retrasado</translation>
    </message>
    <message>
        <source>Breached</source>
        <translation>Incumplido</translation>
    </message>
    <message>
        <source>Cards</source>
        <translation>Tarjetas</translation>
    </message>
    <message>
        <source>Cash in vs out</source>
        <translation>Entradas vs salidas de caja</translation>
    </message>
    <message>
        <source>Cash ÷ average monthly costs, if all income stopped</source>
        <translation>Efectivo ÷ costes mensuales medios, si se detienen todos los ingresos</translation>
    </message>
    <message>
        <source>Click to see transactions</source>
        <translation>Haz clic para ver las transacciones</translation>
    </message>
    <message>
        <source>Continue setup</source>
        <translation>Continuar la configuración</translation>
    </message>
    <message>
        <source>Everything earned since day one</source>
        <translation>Todo lo ganado desde el primer día</translation>
    </message>
    <message>
        <source>Finish setting up your books</source>
        <translation>Termina de configurar tus libros</translation>
    </message>
    <message>
        <source>Fixed amount</source>
        <translation>Importe fijo</translation>
    </message>
    <message numerus="yes">
        <source>From %ld recurring items</source>
        <translation>
            <numerusform>De %ld partida recurrente</numerusform>
            <numerusform>De %ld partidas recurrentes</numerusform>
        </translation>
    </message>
    <message>
        <source>Growth needs 2 years of books</source>
        <translation>El crecimiento necesita 2 años de libros</translation>
    </message>
    <message>
        <source>Growth vs last year</source>
        <translation>Crecimiento frente al año pasado</translation>
    </message>
    <message>
        <source>Healthy</source>
        <translation>Saludable</translation>
    </message>
    <message>
        <source>Holdings at market value</source>
        <translation>Posiciones a valor de mercado</translation>
    </message>
    <message>
        <source>Income over the past 12 months</source>
        <translation>Ingresos de los últimos 12 meses</translation>
    </message>
    <message>
        <source>Last 12 months: %@</source>
        <translation>Últimos 12 meses: %@</translation>
    </message>
    <message>
        <source>MRR</source>
        <translation>Ingresos recurrentes/mes</translation>
    </message>
    <message>
        <source>Met</source>
        <translation>Cumplido</translation>
    </message>
    <message>
        <source>Monthly income from recurring items</source>
        <translation>Ingresos mensuales de partidas recurrentes</translation>
    </message>
    <message>
        <source>Needs a month of costs</source>
        <translation>Necesita un mes de costes</translation>
    </message>
    <message>
        <source>Needs a year of books</source>
        <translation>Necesita un año de libros</translation>
    </message>
    <message>
        <source>Needs attention</source>
        <translation>Requiere atención</translation>
    </message>
    <message>
        <source>No targets yet. Set one in Goals, like %@ MRR by June.</source>
        <translation>Aún no hay objetivos. Crea uno en Objetivos, como %@ de ingresos recurrentes mensuales para junio.</translation>
    </message>
    <message>
        <source>Not burning · %@ / mo</source>
        <translation>Sin consumo · %@ / mes</translation>
    </message>
    <message>
        <source>On pace</source>
        <translation>A buen ritmo</translation>
    </message>
    <message>
        <source>Open all</source>
        <translation>Abrir todo</translation>
    </message>
    <message>
        <source>Operating cost</source>
        <translation>Gastos operativos</translation>
    </message>
    <message>
        <source>Plus cash, less debts</source>
        <translation>Más efectivo, menos deudas</translation>
    </message>
    <message>
        <source>Plus investments</source>
        <translation>Más inversiones</translation>
    </message>
    <message>
        <source>Profit (12 mo)</source>
        <translation>Beneficio (12 meses)</translation>
    </message>
    <message>
        <source>Profit · last 12 months</source>
        <translation>Beneficio · últimos 12 meses</translation>
    </message>
    <message>
        <source>Reporting in %@</source>
        <translation>Informes en %@</translation>
    </message>
    <message>
        <source>Revenue</source>
        <translation>Ingresos</translation>
    </message>
    <message>
        <source>Revenue %@</source>
        <translation>Ingresos %@</translation>
    </message>
    <message>
        <source>Revenue (12 mo)</source>
        <translation>Ingresos (12 meses)</translation>
    </message>
    <message>
        <source>Revenue less costs, past 12 months</source>
        <translation>Ingresos menos costes, últimos 12 meses</translation>
    </message>
    <message>
        <source>Revenue this month against the same month last year</source>
        <translation>Ingresos de este mes frente al mismo mes del año pasado</translation>
    </message>
    <message>
        <source>Revenue · last 12 months</source>
        <translation>Ingresos · últimos 12 meses</translation>
    </message>
    <message>
        <source>Runway</source>
        <translation>Autonomía</translation>
    </message>
    <message>
        <source>Set your own formula</source>
        <translation>Define tu propia fórmula</translation>
    </message>
    <message>
        <source>Show in this tile</source>
        <translation>Mostrar en este recuadro</translation>
    </message>
    <message>
        <source>Since %@</source>
        <translation>Desde %@</translation>
    </message>
    <message>
        <source>Targets</source>
        <translation>Objetivos</translation>
    </message>
    <message>
        <source>This month against a year ago</source>
        <translation>Este mes frente a hace un año</translation>
    </message>
    <message>
        <source>Total cash</source>
        <translation>Efectivo total</translation>
    </message>
    <message>
        <source>Where a straight line to the deadline would be today: %@</source>
        <translation>Dónde estaría hoy una línea recta hasta la fecha límite: %@</translation>
    </message>
    <message>
        <source>Your formula · click to change</source>
        <translation>Tu fórmula · haz clic para cambiarla</translation>
    </message>
    <message>
        <source>by %@</source>
        <translation>para el %@</translation>
    </message>
    <message>
        <source>e.g. 3 × revenue, or 5 × ARR</source>
        <translation>p. ej., 3 × ingresos o 5 × ingresos recurrentes anuales</translation>
    </message>
    <message>
        <source>plus investments</source>
        <translation>más inversiones</translation>
    </message>
    <message>
        <source>prices %@</source>
        <translation>precios %@</translation>
    </message>
    <message>
        <source>vs %@</source>
        <translation>frente a %@</translation>
    </message>
    <message>
        <source>%@ is clear for %@.</source>
        <translation>%@ está saldada para %@.</translation>
    </message>
    <message>
        <source>%@ of cash · don’t spend this</source>
        <translation>%@ del efectivo · no lo gastes</translation>
    </message>
    <message>
        <source>%@ of profit</source>
        <translation>%@ del beneficio</translation>
    </message>
    <message>
        <source>%@ of profit · %@ shows a loss of %@ so far</source>
        <translation>%@ del beneficio · %@ muestra una pérdida de %@ hasta ahora</translation>
    </message>
    <message>
        <source>%@ of profit · no profit yet this fiscal year</source>
        <translation>%@ del beneficio · aún sin beneficio este ejercicio</translation>
    </message>
    <message>
        <source>%@ of profit · paid in %@: %@</source>
        <translation>%@ del beneficio · pagado en %@: %@</translation>
    </message>
    <message>
        <source>%@ of profit, minus %@ paid</source>
        <translation>%@ del beneficio, menos %@ pagados</translation>
    </message>
    <message>
        <source>%@ shows %@: %@ was posted without a tax code</source>
        <translation>%@ muestra %@: %@ se registró sin código de impuesto</translation>
    </message>
    <message>
        <source>%@ so far</source>
        <translation>%@ hasta ahora</translation>
    </message>
    <message>
        <source>%@ · %@ had nothing to pay.</source>
        <translation>%@ · %@ no tenía nada que pagar.</translation>
    </message>
    <message>
        <source>%@ · %@ · %@ (%@) went to %@ without a return, so it paid the oldest open return on that account: %@ · %@.</source>
        <translation>%@ · %@ · %@ (%@) llegó a %@ sin declaración, así que pagó la declaración abierta más antigua de esa cuenta: %@ · %@.</translation>
    </message>
    <message numerus="yes">
        <source>%ld codes</source>
        <translation>
            <numerusform>%ld código</numerusform>
            <numerusform>%ld códigos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld days before it was due</source>
        <translation>
            <numerusform>%ld día antes del vencimiento</numerusform>
            <numerusform>%ld días antes del vencimiento</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld periods had nothing to pay.</source>
        <translation>
            <numerusform>%ld periodo no tenía nada que pagar.</numerusform>
            <numerusform>%ld periodos no tenían nada que pagar.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld returns · </source>
        <translation>
            <numerusform>%ld declaración · </numerusform>
            <numerusform>%ld declaraciones · </numerusform>
        </translation>
    </message>
    <message>
        <source>A period with nothing charged or reclaimed shows here once it ends.</source>
        <translation>Un periodo sin impuesto cobrado ni recuperado aparece aquí cuando termina.</translation>
    </message>
    <message>
        <source>Add sales tax, VAT or GST, tax on purchases, or withholding. Tag lines with them on invoices, bills and transactions.</source>
        <translation>Añade impuesto sobre ventas, IVA o GST, impuesto sobre compras o retenciones. Úsalos en las líneas de facturas, facturas de proveedor y movimientos.</translation>
    </message>
    <message>
        <source>Add the sales tax, VAT or withholding you charge. Returns appear here as you record.</source>
        <translation>Añade el impuesto sobre ventas, el IVA o la retención que cobras. Las declaraciones aparecen aquí a medida que registras.</translation>
    </message>
    <message>
        <source>Adds the tax to the card’s balance</source>
        <translation>Suma el impuesto al saldo de la tarjeta</translation>
    </message>
    <message>
        <source>All of it</source>
        <translation>Todo</translation>
    </message>
    <message>
        <source>All years</source>
        <translation>Todos los años</translation>
    </message>
    <message>
        <source>Amount (%@)</source>
        <translation>Importe (%@)</translation>
    </message>
    <message>
        <source>An estimate to plan cash, not tax advice. Paid in %@ starts again at %@ when the next fiscal year begins.</source>
        <translation>Una estimación para planificar el efectivo, no asesoramiento fiscal. «Pagado en %@» vuelve a %@ cuando empieza el siguiente ejercicio.</translation>
    </message>
    <message>
        <source>Bank and cash</source>
        <translation>Caja y bancos</translation>
    </message>
    <message>
        <source>Booked as money the owner put in · %@</source>
        <translation>Registrado como aportación del propietario · %@</translation>
    </message>
    <message>
        <source>Change match…</source>
        <translation>Cambiar la conciliación…</translation>
    </message>
    <message>
        <source>Changed since filing</source>
        <translation>Cambió desde la presentación</translation>
    </message>
    <message>
        <source>Collecting</source>
        <translation>En curso</translation>
    </message>
    <message>
        <source>Collecting · the period ends %@</source>
        <translation>En curso · el periodo termina el %@</translation>
    </message>
    <message>
        <source>Couldn’t change the match</source>
        <translation>No se pudo cambiar la conciliación</translation>
    </message>
    <message>
        <source>Couldn’t mark the return filed</source>
        <translation>No se pudo marcar la declaración como presentada</translation>
    </message>
    <message>
        <source>Couldn’t undo the filing</source>
        <translation>No se pudo deshacer la presentación</translation>
    </message>
    <message>
        <source>Covered</source>
        <translation>Cubierto</translation>
    </message>
    <message>
        <source>Covered · %@ paid is more than the %@ estimate</source>
        <translation>Cubierto · %@ pagados superan la estimación de %@</translation>
    </message>
    <message numerus="yes">
        <source>Due in %ld days</source>
        <translation>
            <numerusform>Vence en %ld día</numerusform>
            <numerusform>Vence en %ld días</numerusform>
        </translation>
    </message>
    <message>
        <source>Due in 1 day</source>
        <translation>Vence en 1 día</translation>
    </message>
    <message>
        <source>Estimate</source>
        <translation>Estimación</translation>
    </message>
    <message>
        <source>Exempt sales</source>
        <translation>Ventas exentas</translation>
    </message>
    <message>
        <source>Export for accountant</source>
        <translation>Exportar para el gestor</translation>
    </message>
    <message>
        <source>Filed</source>
        <translation>Presentada</translation>
    </message>
    <message>
        <source>Filed %@</source>
        <translation>Presentada el %@</translation>
    </message>
    <message>
        <source>Filed %@ with nothing to pay. Entries added since mean the tax office owes you %@. If they belong here, file a correction and record the refund when it comes.</source>
        <translation>Presentada el %@ sin nada que pagar. Los asientos añadidos desde entonces significan que Hacienda te debe %@. Si corresponden aquí, presenta una rectificación y registra el reembolso cuando llegue.</translation>
    </message>
    <message>
        <source>Filed %@ with nothing to pay. Entries added since put %@ into the period. If they belong here, file a correction with your tax office and pay it.</source>
        <translation>Presentada el %@ sin nada que pagar. Los asientos añadidos desde entonces suman %@ al periodo. Si corresponden aquí, presenta una rectificación ante Hacienda y págala.</translation>
    </message>
    <message>
        <source>Filed %@ · not paid</source>
        <translation>Presentada el %@ · sin pagar</translation>
    </message>
    <message>
        <source>Filed %@ · nothing to pay</source>
        <translation>Presentada el %@ · nada que pagar</translation>
    </message>
    <message>
        <source>Filed is for returns sent with nothing paid yet, or nothing to pay.</source>
        <translation>«Presentada» es para declaraciones enviadas sin pagar aún o sin nada que pagar.</translation>
    </message>
    <message>
        <source>Filed on</source>
        <translation>Presentada el</translation>
    </message>
    <message>
        <source>Filed on %@</source>
        <translation>Presentada el %@</translation>
    </message>
    <message>
        <source>Filed · to pay</source>
        <translation>Presentada · por pagar</translation>
    </message>
    <message>
        <source>From lines tagged %@ and everything posted to %@.</source>
        <translation>De las líneas con %@ y todo lo registrado en %@.</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>Entendido</translation>
    </message>
    <message>
        <source>How it’s calculated</source>
        <translation>Cómo se calcula</translation>
    </message>
    <message>
        <source>How was it paid?</source>
        <translation>¿Cómo se pagó?</translation>
    </message>
    <message>
        <source>Income tax isn’t a code: its rate lives on the Income tax reserve in Summary.</source>
        <translation>El impuesto sobre la renta no es un código: su tipo está en la reserva del impuesto sobre la renta, en Resumen.</translation>
    </message>
    <message>
        <source>Income tax reserve</source>
        <translation>Reserva del impuesto sobre la renta</translation>
    </message>
    <message>
        <source>Income tax · estimate</source>
        <translation>Impuesto sobre la renta · estimación</translation>
    </message>
    <message>
        <source>It’s in History, paid.</source>
        <translation>Está en el historial, pagada.</translation>
    </message>
    <message>
        <source>It’s part paid now.</source>
        <translation>Ahora está pagada en parte.</translation>
    </message>
    <message>
        <source>Kelvo works out tax from what you record. It isn’t tax advice: check returns with your accountant or tax office before you file.</source>
        <translation>Kelvo calcula los impuestos a partir de lo que registras. No es asesoramiento fiscal: revisa las declaraciones con tu gestor o con Hacienda antes de presentarlas.</translation>
    </message>
    <message>
        <source>Mark as filed…</source>
        <translation>Marcar como presentada…</translation>
    </message>
    <message>
        <source>Mark correction filed</source>
        <translation>Marcar la rectificación como presentada</translation>
    </message>
    <message>
        <source>Mark correction filed…</source>
        <translation>Marcar la rectificación como presentada…</translation>
    </message>
    <message>
        <source>Mark it filed in History</source>
        <translation>Márcala presentada en el historial</translation>
    </message>
    <message>
        <source>Matched</source>
        <translation>Conciliada</translation>
    </message>
    <message>
        <source>Matched automatically</source>
        <translation>Conciliada automáticamente</translation>
    </message>
    <message>
        <source>Matches %@: %@ in the account.</source>
        <translation>Coincide con %@: %@ en la cuenta.</translation>
    </message>
    <message>
        <source>Net owed</source>
        <translation>Neto a pagar</translation>
    </message>
    <message>
        <source>Net owed now</source>
        <translation>Neto a pagar ahora</translation>
    </message>
    <message>
        <source>Next due</source>
        <translation>Próximo vencimiento</translation>
    </message>
    <message>
        <source>Next [due date]</source>
        <translation>Vence</translation>
    </message>
    <message>
        <source>No bank entry is made. The tax account is cleared against the account you choose.</source>
        <translation>No se crea ningún movimiento bancario. La cuenta de impuestos se salda contra la cuenta que elijas.</translation>
    </message>
    <message>
        <source>No paid returns here</source>
        <translation>Aquí no hay declaraciones pagadas</translation>
    </message>
    <message>
        <source>No payment has gone to %@ since %@. Record it with Record payment, or pick Paid outside these books.</source>
        <translation>No ha llegado ningún pago a %@ desde el %@. Regístralo con Registrar pago o elige Pagada fuera de estos libros.</translation>
    </message>
    <message>
        <source>No periods without tax here</source>
        <translation>Aquí no hay periodos sin impuesto</translation>
    </message>
    <message>
        <source>No returns are marked filed</source>
        <translation>Ninguna declaración está marcada como presentada</translation>
    </message>
    <message>
        <source>No returns in this year</source>
        <translation>No hay declaraciones este año</translation>
    </message>
    <message>
        <source>No returns yet</source>
        <translation>Aún no hay declaraciones</translation>
    </message>
    <message>
        <source>No tax codes yet</source>
        <translation>Aún no hay códigos de impuesto</translation>
    </message>
    <message>
        <source>No taxes set up yet</source>
        <translation>Aún no hay impuestos configurados</translation>
    </message>
    <message>
        <source>Not paid yet</source>
        <translation>Aún sin pagar</translation>
    </message>
    <message>
        <source>Nothing here yet</source>
        <translation>Aún no hay nada aquí</translation>
    </message>
    <message>
        <source>Nothing to export yet: returns appear once a tax code is used.</source>
        <translation>Nada que exportar aún: las declaraciones aparecen en cuanto se usa un código de impuesto.</translation>
    </message>
    <message>
        <source>Nothing to pay</source>
        <translation>Nada que pagar</translation>
    </message>
    <message>
        <source>Nothing to pay · not marked filed</source>
        <translation>Nada que pagar · no marcada como presentada</translation>
    </message>
    <message>
        <source>Nothing to set aside</source>
        <translation>Nada que reservar</translation>
    </message>
    <message>
        <source>Nothing to set aside · %@ shows a loss of %@ so far</source>
        <translation>Nada que reservar · %@ muestra una pérdida de %@ hasta ahora</translation>
    </message>
    <message>
        <source>Nothing to set aside · no profit yet this fiscal year</source>
        <translation>Nada que reservar · aún sin beneficio este ejercicio</translation>
    </message>
    <message>
        <source>Nothing was charged or reclaimed in this period, so it is filed as a nil return. Nothing is posted.</source>
        <translation>En este periodo no se cobró ni recuperó nada, así que se presenta como declaración sin actividad. No se registra nada.</translation>
    </message>
    <message>
        <source>Open entry</source>
        <translation>Abrir asiento</translation>
    </message>
    <message>
        <source>Open payment entry</source>
        <translation>Abrir el asiento del pago</translation>
    </message>
    <message>
        <source>Open the reserve</source>
        <translation>Abrir la reserva</translation>
    </message>
    <message>
        <source>Owed</source>
        <translation>Adeudado</translation>
    </message>
    <message>
        <source>Owed back now</source>
        <translation>A devolver ahora</translation>
    </message>
    <message>
        <source>Owed back to you</source>
        <translation>Te deben</translation>
    </message>
    <message>
        <source>Owed now</source>
        <translation>Adeudado ahora</translation>
    </message>
    <message>
        <source>Paid %@.</source>
        <translation>Pagada el %@.</translation>
    </message>
    <message>
        <source>Paid (matched automatically)</source>
        <translation>Pagada (conciliada automáticamente)</translation>
    </message>
    <message>
        <source>Paid and filed returns move to History. Last paid: %@ · %@ on %@.</source>
        <translation>Las declaraciones pagadas y presentadas pasan al historial. Último pago: %@ · %@ el %@.</translation>
    </message>
    <message>
        <source>Paid in %@</source>
        <translation>Pagado en %@</translation>
    </message>
    <message>
        <source>Paid in %@ (%@)</source>
        <translation>Pagado en %@ (%@)</translation>
    </message>
    <message>
        <source>Paid outside these books</source>
        <translation>Pagada fuera de estos libros</translation>
    </message>
    <message>
        <source>Paid personally by an owner</source>
        <translation>Pagada personalmente por un propietario</translation>
    </message>
    <message>
        <source>Payments withheld on</source>
        <translation>Pagos sujetos a retención</translation>
    </message>
    <message>
        <source>Period ended</source>
        <translation>Periodo terminado</translation>
    </message>
    <message>
        <source>Period ends</source>
        <translation>Fin del periodo</translation>
    </message>
    <message>
        <source>Pick another year, or show all years.</source>
        <translation>Elige otro año o muestra todos los años.</translation>
    </message>
    <message>
        <source>Pick the entry that paid it.</source>
        <translation>Elige el asiento con el que se pagó.</translation>
    </message>
    <message>
        <source>Posts nowhere</source>
        <translation>No registra en ninguna cuenta</translation>
    </message>
    <message>
        <source>Posts to %@</source>
        <translation>Registra en %@</translation>
    </message>
    <message>
        <source>Prepared %@ from the books. The line-by-line detail is in the CSV file with the same name.</source>
        <translation>Preparada el %@ a partir de los libros. El detalle línea por línea está en el archivo CSV con el mismo nombre.</translation>
    </message>
    <message>
        <source>Profit this fiscal year</source>
        <translation>Beneficio de este ejercicio</translation>
    </message>
    <message>
        <source>Q%ld %@</source>
        <translation>T%ld %@</translation>
    </message>
    <message>
        <source>Rates are what you set in Tax codes.</source>
        <translation>Los tipos son los que defines en Códigos de impuesto.</translation>
    </message>
    <message>
        <source>Ready to pay</source>
        <translation>Lista para pagar</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>Recibido</translation>
    </message>
    <message>
        <source>Received %@</source>
        <translation>Recibido el %@</translation>
    </message>
    <message>
        <source>Received so far</source>
        <translation>Recibido hasta ahora</translation>
    </message>
    <message>
        <source>Refunded</source>
        <translation>Reembolsada</translation>
    </message>
    <message>
        <source>Returns move here once they are paid in full.</source>
        <translation>Las declaraciones pasan aquí cuando están pagadas por completo.</translation>
    </message>
    <message>
        <source>Returns you pay or mark as filed move here, with periods that had nothing to pay.</source>
        <translation>Las declaraciones que pagas o marcas como presentadas pasan aquí, junto con los periodos sin nada que pagar.</translation>
    </message>
    <message>
        <source>Same amount</source>
        <translation>Mismo importe</translation>
    </message>
    <message>
        <source>See them in History</source>
        <translation>Verlos en el historial</translation>
    </message>
    <message>
        <source>Set aside</source>
        <translation>Reservar</translation>
    </message>
    <message>
        <source>Someone else paid</source>
        <translation>Pagó otra persona</translation>
    </message>
    <message>
        <source>Stays in To pay until you record the payment.</source>
        <translation>Sigue en Por pagar hasta que registres el pago.</translation>
    </message>
    <message>
        <source>Still owed back</source>
        <translation>Aún por devolver</translation>
    </message>
    <message>
        <source>Still owed back after this</source>
        <translation>Aún por devolver después</translation>
    </message>
    <message>
        <source>Still to pay</source>
        <translation>Aún por pagar</translation>
    </message>
    <message>
        <source>Still to set aside</source>
        <translation>Aún por reservar</translation>
    </message>
    <message>
        <source>Tax account: %@. Codes: %@.</source>
        <translation>Cuenta de impuestos: %@. Códigos: %@.</translation>
    </message>
    <message>
        <source>Tax codes</source>
        <translation>Códigos de impuesto</translation>
    </message>
    <message>
        <source>Tax collected</source>
        <translation>Impuesto cobrado</translation>
    </message>
    <message>
        <source>Tax on a loss</source>
        <translation>Impuesto sobre una pérdida</translation>
    </message>
    <message>
        <source>Tax paid on purchases</source>
        <translation>Impuesto pagado en compras</translation>
    </message>
    <message>
        <source>Taxable purchases</source>
        <translation>Compras sujetas</translation>
    </message>
    <message>
        <source>Taxable sales</source>
        <translation>Ventas sujetas</translation>
    </message>
    <message>
        <source>That’s more than the tax office owes you on this return.</source>
        <translation>Es más de lo que Hacienda te debe por esta declaración.</translation>
    </message>
    <message>
        <source>That’s more than this return owes. The rest stays as a credit on %@.</source>
        <translation>Es más de lo que debe esta declaración. El resto queda como crédito en %@.</translation>
    </message>
    <message>
        <source>The income tax settings changed meanwhile</source>
        <translation>Los ajustes del impuesto sobre la renta cambiaron entretanto</translation>
    </message>
    <message>
        <source>The payment is already in my books</source>
        <translation>El pago ya está en mis libros</translation>
    </message>
    <message>
        <source>The payment reminder for %@ is on your Calendar.</source>
        <translation>El recordatorio de pago del %@ está en tu Calendario.</translation>
    </message>
    <message>
        <source>The rate or the amount paid was changed elsewhere after this panel opened. Save yours over it?</source>
        <translation>El tipo o el importe pagado se cambió en otro lugar después de abrir este panel. ¿Guardar el tuyo encima?</translation>
    </message>
    <message>
        <source>This payment reached %@ without a return, so Kelvo applied it to the oldest open return on that account.</source>
        <translation>Este pago llegó a %@ sin declaración, así que Kelvo lo aplicó a la declaración abierta más antigua de esa cuenta.</translation>
    </message>
    <message>
        <source>Undo filing</source>
        <translation>Deshacer la presentación</translation>
    </message>
    <message>
        <source>Your rate (%)</source>
        <translation>Tu tipo (%)</translation>
    </message>
    <message>
        <source>all back</source>
        <translation>todo devuelto</translation>
    </message>
    <message>
        <source>due [date]</source>
        <translation>vence</translation>
    </message>
    <message>
        <source>estimate</source>
        <translation>estimación</translation>
    </message>
    <message>
        <source>filed %@ with %@</source>
        <translation>presentada el %@ con %@</translation>
    </message>
    <message>
        <source>filed [date]</source>
        <translation>presentada</translation>
    </message>
    <message>
        <source>in part</source>
        <translation>en parte</translation>
    </message>
    <message>
        <source>late</source>
        <translation>tarde</translation>
    </message>
    <message>
        <source>left of %@</source>
        <translation>de %@ en total</translation>
    </message>
    <message>
        <source>met</source>
        <translation>cumplido</translation>
    </message>
    <message>
        <source>no deadline tracked</source>
        <translation>sin plazo registrado</translation>
    </message>
    <message>
        <source>no return</source>
        <translation>sin declaración</translation>
    </message>
    <message>
        <source>not marked filed</source>
        <translation>no marcada como presentada</translation>
    </message>
    <message>
        <source>not yet</source>
        <translation>aún no</translation>
    </message>
    <message>
        <source>nothing due</source>
        <translation>nada vence</translation>
    </message>
    <message>
        <source>nothing else due yet</source>
        <translation>nada más vence aún</translation>
    </message>
    <message>
        <source>on the day it was due</source>
        <translation>el día del vencimiento</translation>
    </message>
    <message>
        <source>paid [date]</source>
        <translation>pagada</translation>
    </message>
    <message>
        <source>paid before these books</source>
        <translation>pagada antes de estos libros</translation>
    </message>
    <message>
        <source>received</source>
        <translation>recibido</translation>
    </message>
    <message>
        <source>return monthly, due the %@ after the month</source>
        <translation>declaración mensual, vence el %@ tras el mes</translation>
    </message>
    <message>
        <source>return quarterly, due the %@ after the quarter</source>
        <translation>declaración trimestral, vence el %@ tras el trimestre</translation>
    </message>
    <message>
        <source>return yearly, due %@</source>
        <translation>declaración anual, vence el %@</translation>
    </message>
    <message>
        <source>so far</source>
        <translation>hasta ahora</translation>
    </message>
    <message>
        <source>was due</source>
        <translation>vencía</translation>
    </message>
    <message>
        <source>was due %@</source>
        <translation>vencía el %@</translation>
    </message>
    <message>
        <source>your rate · %@</source>
        <translation>tu tipo · %@</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Línea</translation>
    </message>
    <message>
        <source>%@ is in a closed period (closed through %@). Ask for a date after it, or reopen the period in Settings.</source>
        <translation>%@ está en un periodo cerrado (cerrado hasta %@). Pide una fecha posterior o reabre el periodo en Ajustes.</translation>
    </message>
    <message>
        <source>%@ is off for %@ in Settings → AI agents, in every chat mode.</source>
        <translation>%@ está desactivado para %@ en Ajustes → Agentes de IA, en todos los modos del chat.</translation>
    </message>
    <message>
        <source>%@ may handle bookkeeping differently from larger models. Check what it changes; everything can be undone in Activity.</source>
        <translation>%@ puede llevar la contabilidad de otra forma que los modelos más grandes. Revisa lo que cambia; todo se puede deshacer en Actividad.</translation>
    </message>
    <message>
        <source>%@: read only</source>
        <translation>%@: solo lectura</translation>
    </message>
    <message>
        <source>%@’s monthly limit reached</source>
        <translation>%@ alcanzó su límite mensual</translation>
    </message>
    <message numerus="yes">
        <source>%ld d late</source>
        <translation>
            <numerusform>%ld d de retraso</numerusform>
            <numerusform>%ld d de retraso</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld failed</source>
        <translation>
            <numerusform>%ld fallido</numerusform>
            <numerusform>%ld fallidos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld more entries posted in this reply</source>
        <translation>
            <numerusform>%ld asiento más registrado en esta respuesta</numerusform>
            <numerusform>%ld asientos más registrados en esta respuesta</numerusform>
        </translation>
    </message>
    <message>
        <source>%ld of %ld shown · oldest first</source>
        <translation>%ld de %ld mostradas · las más antiguas primero</translation>
    </message>
    <message numerus="yes">
        <source>+%ld more lines</source>
        <translation>
            <numerusform>+%ld línea más</numerusform>
            <numerusform>+%ld líneas más</numerusform>
        </translation>
    </message>
    <message>
        <source>Acts within Settings → AI agents · undo in Activity</source>
        <translation>Actúa dentro de Ajustes → Agentes de IA · deshacer en Actividad</translation>
    </message>
    <message>
        <source>Acts within what Settings → AI agents allows. Every change can be undone in Activity.</source>
        <translation>Actúa dentro de lo que permite Ajustes → Agentes de IA. Cada cambio se puede deshacer en Actividad.</translation>
    </message>
    <message>
        <source>Add or manage models…</source>
        <translation>Añadir o gestionar modelos…</translation>
    </message>
    <message>
        <source>App and model</source>
        <translation>App y modelo</translation>
    </message>
    <message>
        <source>Applies to this chat. Other AI apps connected to these books follow Settings only.</source>
        <translation>Se aplica a este chat. Las demás apps de IA conectadas a estos libros solo siguen los Ajustes.</translation>
    </message>
    <message>
        <source>Approved by you at %@</source>
        <translation>Aprobado por ti a las %@</translation>
    </message>
    <message>
        <source>Approved · %@</source>
        <translation>Aprobado · %@</translation>
    </message>
    <message>
        <source>Approved · bill entered</source>
        <translation>Aprobado · factura de proveedor registrada</translation>
    </message>
    <message>
        <source>Approved · entry posted</source>
        <translation>Aprobado · asiento registrado</translation>
    </message>
    <message>
        <source>Approved · invoice issued</source>
        <translation>Aprobado · factura emitida</translation>
    </message>
    <message>
        <source>Ask a follow-up…</source>
        <translation>Haz una pregunta de seguimiento…</translation>
    </message>
    <message>
        <source>Ask about your books… type @ to mention an account or contact</source>
        <translation>Pregunta sobre tus libros… escribe @ para mencionar una cuenta o un contacto</translation>
    </message>
    <message>
        <source>Ask anything about %@</source>
        <translation>Pregunta lo que quieras sobre %@</translation>
    </message>
    <message>
        <source>Ask only</source>
        <translation>Solo preguntar</translation>
    </message>
    <message>
        <source>Asks first, in every mode: %@</source>
        <translation>Pregunta antes, en todos los modos: %@</translation>
    </message>
    <message>
        <source>Attach a file: a receipt, an invoice PDF or a bank statement</source>
        <translation>Adjunta un archivo: un recibo, una factura en PDF o un extracto bancario</translation>
    </message>
    <message>
        <source>Attach files</source>
        <translation>Adjuntar archivos</translation>
    </message>
    <message>
        <source>Attached a file</source>
        <translation>Adjuntó un archivo</translation>
    </message>
    <message>
        <source>Attaching a file</source>
        <translation>Adjuntando un archivo</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>Bill entered</source>
        <translation>Factura de proveedor registrada</translation>
    </message>
    <message>
        <source>Can’t undo: %@</source>
        <translation>No se puede deshacer: %@</translation>
    </message>
    <message>
        <source>Changes it made before you stopped stay.</source>
        <translation>Los cambios que hizo antes de que lo detuvieras se mantienen.</translation>
    </message>
    <message>
        <source>Chat mode</source>
        <translation>Modo del chat</translation>
    </message>
    <message>
        <source>Chats you have here are kept for these books.</source>
        <translation>Los chats que tengas aquí se guardan para estos libros.</translation>
    </message>
    <message>
        <source>Checked goals and budgets</source>
        <translation>Revisó objetivos y presupuestos</translation>
    </message>
    <message>
        <source>Checked recent changes</source>
        <translation>Revisó los cambios recientes</translation>
    </message>
    <message>
        <source>Checked tax</source>
        <translation>Revisó los impuestos</translation>
    </message>
    <message>
        <source>Checked what’s coming up</source>
        <translation>Revisó lo que viene</translation>
    </message>
    <message>
        <source>Checking goals and budgets</source>
        <translation>Revisando objetivos y presupuestos</translation>
    </message>
    <message>
        <source>Checking recent changes</source>
        <translation>Revisando los cambios recientes</translation>
    </message>
    <message>
        <source>Checking tax</source>
        <translation>Revisando los impuestos</translation>
    </message>
    <message>
        <source>Checking what’s coming up</source>
        <translation>Revisando lo que viene</translation>
    </message>
    <message>
        <source>Choose a model below, or add one in Settings → AI agents.</source>
        <translation>Elige un modelo abajo o añade uno en Ajustes → Agentes de IA.</translation>
    </message>
    <message>
        <source>Close (Ctrl+J)</source>
        <translation>Cerrar (Ctrl+J)</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Copiado</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Copy as CSV</source>
        <translation>Copiar como CSV</translation>
    </message>
    <message>
        <source>Couldn’t approve · nothing changed</source>
        <translation>No se pudo aprobar · nada cambió</translation>
    </message>
    <message>
        <source>Couldn’t finish: %@</source>
        <translation>No se pudo terminar: %@</translation>
    </message>
    <message>
        <source>Couldn’t make the change · nothing changed</source>
        <translation>No se pudo hacer el cambio · nada cambió</translation>
    </message>
    <message>
        <source>Couldn’t make the invoice · nothing changed</source>
        <translation>No se pudo hacer la factura · nada cambió</translation>
    </message>
    <message>
        <source>Couldn’t post · nothing changed</source>
        <translation>No se pudo registrar · nada cambió</translation>
    </message>
    <message>
        <source>Couldn’t record the trade</source>
        <translation>No se pudo registrar la operación</translation>
    </message>
    <message>
        <source>Declined by you at %@ · the AI is told</source>
        <translation>Rechazado por ti a las %@ · la IA está avisada</translation>
    </message>
    <message>
        <source>Declined by you at %@ · the draft was deleted</source>
        <translation>Rechazado por ti a las %@ · se eliminó el borrador</translation>
    </message>
    <message>
        <source>Declined · nothing changed</source>
        <translation>Rechazado · nada cambió</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predeterminado</translation>
    </message>
    <message>
        <source>Delete chat</source>
        <translation>Eliminar chat</translation>
    </message>
    <message>
        <source>Draft %@</source>
        <translation>Borrador %@</translation>
    </message>
    <message>
        <source>Draft bill</source>
        <translation>Borrador de factura de proveedor</translation>
    </message>
    <message>
        <source>Draft entry</source>
        <translation>Borrador de asiento</translation>
    </message>
    <message>
        <source>Draft invoice</source>
        <translation>Borrador de factura</translation>
    </message>
    <message>
        <source>Draft reminders</source>
        <translation>Redactar recordatorios</translation>
    </message>
    <message>
        <source>Draft short payment reminders for the overdue invoices, oldest first.</source>
        <translation>Redacta recordatorios de pago breves para las facturas vencidas, las más antiguas primero.</translation>
    </message>
    <message>
        <source>Drafted an entry</source>
        <translation>Redactó un asiento</translation>
    </message>
    <message>
        <source>Drafted an invoice or bill</source>
        <translation>Redactó una factura o factura de proveedor</translation>
    </message>
    <message>
        <source>Drafting an entry</source>
        <translation>Redactando un asiento</translation>
    </message>
    <message>
        <source>Drafting an invoice or bill</source>
        <translation>Redactando una factura o factura de proveedor</translation>
    </message>
    <message>
        <source>Due %@</source>
        <translation>Vence %@</translation>
    </message>
    <message>
        <source>Earlier</source>
        <translation>Antes</translation>
    </message>
    <message>
        <source>Earlier chats</source>
        <translation>Chats anteriores</translation>
    </message>
    <message>
        <source>Effort</source>
        <translation>Esfuerzo</translation>
    </message>
    <message>
        <source>Entry posted</source>
        <translation>Asiento registrado</translation>
    </message>
    <message>
        <source>Esc stops · the reply so far is kept</source>
        <translation>Esc detiene · se conserva la respuesta hasta ahora</translation>
    </message>
    <message>
        <source>Every change waits for your Approve</source>
        <translation>Cada cambio espera tu aprobación</translation>
    </message>
    <message>
        <source>Every change waits in the chat for Approve or Decline.</source>
        <translation>Cada cambio espera en el chat a que lo apruebes o rechaces.</translation>
    </message>
    <message>
        <source>Export the profit and loss from %@ to %@ as a PDF.</source>
        <translation>Exporta la cuenta de pérdidas y ganancias de %@ a %@ en PDF.</translation>
    </message>
    <message>
        <source>For %@</source>
        <translation>Para %@</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alto</translation>
    </message>
    <message>
        <source>Higher effort thinks longer and uses more of your limit.</source>
        <translation>Un esfuerzo mayor piensa más tiempo y consume más de tu límite.</translation>
    </message>
    <message>
        <source>Imported a statement</source>
        <translation>Importó un extracto</translation>
    </message>
    <message>
        <source>Importing a statement</source>
        <translation>Importando un extracto</translation>
    </message>
    <message>
        <source>Invoice issued</source>
        <translation>Factura emitida</translation>
    </message>
    <message>
        <source>Issued %@</source>
        <translation>Emitida %@</translation>
    </message>
    <message>
        <source>Jump to latest</source>
        <translation>Ir a lo último</translation>
    </message>
    <message>
        <source>Jump to latest · writing</source>
        <translation>Ir a lo último · escribiendo</translation>
    </message>
    <message numerus="yes">
        <source>Kept %ld days on this computer · change in Settings</source>
        <translation>
            <numerusform>Se guardan %ld día en este ordenador · cámbialo en Ajustes</numerusform>
            <numerusform>Se guardan %ld días en este ordenador · cámbialo en Ajustes</numerusform>
        </translation>
    </message>
    <message>
        <source>Kept on this computer until you clear them</source>
        <translation>Se guardan en este ordenador hasta que los borres</translation>
    </message>
    <message>
        <source>Look at the attached files.</source>
        <translation>Mira los archivos adjuntos.</translation>
    </message>
    <message>
        <source>Looked at accounts</source>
        <translation>Miró las cuentas</translation>
    </message>
    <message>
        <source>Looked at contacts</source>
        <translation>Miró los contactos</translation>
    </message>
    <message>
        <source>Looked at invoices and bills</source>
        <translation>Miró facturas y facturas de proveedores</translation>
    </message>
    <message>
        <source>Looking at accounts</source>
        <translation>Mirando las cuentas</translation>
    </message>
    <message>
        <source>Looking at contacts</source>
        <translation>Mirando los contactos</translation>
    </message>
    <message>
        <source>Looking at invoices and bills</source>
        <translation>Mirando facturas y facturas de proveedores</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Bajo</translation>
    </message>
    <message>
        <source>Made a PDF</source>
        <translation>Hizo un PDF</translation>
    </message>
    <message>
        <source>Made an invoice for the sale</source>
        <translation>Hizo una factura de la venta</translation>
    </message>
    <message>
        <source>Make an invoice</source>
        <translation>Hacer una factura</translation>
    </message>
    <message>
        <source>Make an invoice for the sale %@ that replaces it, so the income counts once.</source>
        <translation>Haz una factura de la venta %@ que la sustituya, para que el ingreso cuente una sola vez.</translation>
    </message>
    <message>
        <source>Making a PDF</source>
        <translation>Haciendo un PDF</translation>
    </message>
    <message>
        <source>Making an invoice for the sale</source>
        <translation>Haciendo una factura de la venta</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Medio</translation>
    </message>
    <message>
        <source>Mention an account or contact</source>
        <translation>Mencionar una cuenta o un contacto</translation>
    </message>
    <message>
        <source>Model name, e.g. gpt-5-codex</source>
        <translation>Nombre del modelo, p. ej. gpt-5-codex</translation>
    </message>
    <message>
        <source>Needs permission</source>
        <translation>Necesita permiso</translation>
    </message>
    <message>
        <source>New chat</source>
        <translation>Nuevo chat</translation>
    </message>
    <message>
        <source>No bill is overdue now.</source>
        <translation>Ahora no hay ninguna factura de proveedor vencida.</translation>
    </message>
    <message>
        <source>No chat matches.</source>
        <translation>Ningún chat coincide.</translation>
    </message>
    <message>
        <source>No longer available</source>
        <translation>Ya no está disponible</translation>
    </message>
    <message>
        <source>No longer waiting</source>
        <translation>Ya no está pendiente</translation>
    </message>
    <message>
        <source>No matching account or contact</source>
        <translation>Ninguna cuenta ni contacto coincide</translation>
    </message>
    <message>
        <source>Not available for the same reason.</source>
        <translation>No disponible por el mismo motivo.</translation>
    </message>
    <message>
        <source>Not available: Settings → AI agents lets %@ read only.</source>
        <translation>No disponible: Ajustes → Agentes de IA solo deja leer a %@.</translation>
    </message>
    <message>
        <source>Nothing is overdue now.</source>
        <translation>Ahora no hay nada vencido.</translation>
    </message>
    <message>
        <source>Nothing was sent, and nothing in your books changed.</source>
        <translation>No se envió nada y nada cambió en tus libros.</translation>
    </message>
    <message>
        <source>Off, in every mode: %@</source>
        <translation>Desactivado en todos los modos: %@</translation>
    </message>
    <message>
        <source>Off: none</source>
        <translation>Desactivado: nada</translation>
    </message>
    <message>
        <source>Open AI agents settings</source>
        <translation>Abrir ajustes de agentes de IA</translation>
    </message>
    <message>
        <source>Open AI agents settings…</source>
        <translation>Abrir ajustes de agentes de IA…</translation>
    </message>
    <message>
        <source>Open in Bills</source>
        <translation>Abrir en Facturas de proveedores</translation>
    </message>
    <message>
        <source>Open in Invoices</source>
        <translation>Abrir en Facturas</translation>
    </message>
    <message>
        <source>Open report</source>
        <translation>Abrir informe</translation>
    </message>
    <message>
        <source>Overdue bills</source>
        <translation>Facturas de proveedores vencidas</translation>
    </message>
    <message>
        <source>Overdue invoices</source>
        <translation>Facturas vencidas</translation>
    </message>
    <message>
        <source>Raise the limit</source>
        <translation>Subir el límite</translation>
    </message>
    <message>
        <source>Ran a report</source>
        <translation>Ejecutó un informe</translation>
    </message>
    <message>
        <source>Read a ledger</source>
        <translation>Leyó un mayor</translation>
    </message>
    <message>
        <source>Read key figures</source>
        <translation>Leyó las cifras clave</translation>
    </message>
    <message>
        <source>Read profit and loss</source>
        <translation>Leyó pérdidas y ganancias</translation>
    </message>
    <message>
        <source>Read the balance sheet</source>
        <translation>Leyó el balance de situación</translation>
    </message>
    <message>
        <source>Read the forecast</source>
        <translation>Leyó la previsión</translation>
    </message>
    <message>
        <source>Read the guide</source>
        <translation>Leyó la guía</translation>
    </message>
    <message>
        <source>Read the overview</source>
        <translation>Leyó el resumen</translation>
    </message>
    <message>
        <source>Reading a ledger</source>
        <translation>Leyendo un mayor</translation>
    </message>
    <message>
        <source>Reading key figures</source>
        <translation>Leyendo las cifras clave</translation>
    </message>
    <message>
        <source>Reading profit and loss</source>
        <translation>Leyendo pérdidas y ganancias</translation>
    </message>
    <message>
        <source>Reading the balance sheet</source>
        <translation>Leyendo el balance de situación</translation>
    </message>
    <message>
        <source>Reading the forecast</source>
        <translation>Leyendo la previsión</translation>
    </message>
    <message>
        <source>Reading the guide</source>
        <translation>Leyendo la guía</translation>
    </message>
    <message>
        <source>Reading the overview</source>
        <translation>Leyendo el resumen</translation>
    </message>
    <message>
        <source>Reads and answers. Nothing in the books can change.</source>
        <translation>Lee y responde. Nada en los libros puede cambiar.</translation>
    </message>
    <message>
        <source>Reads only · nothing in the books can change</source>
        <translation>Solo lee · nada en los libros puede cambiar</translation>
    </message>
    <message>
        <source>Recorded a payment</source>
        <translation>Registró un pago</translation>
    </message>
    <message>
        <source>Recorded a trade</source>
        <translation>Registró una operación</translation>
    </message>
    <message>
        <source>Recorded transactions</source>
        <translation>Registró transacciones</translation>
    </message>
    <message>
        <source>Recording a payment</source>
        <translation>Registrando un pago</translation>
    </message>
    <message>
        <source>Recording a trade</source>
        <translation>Registrando una operación</translation>
    </message>
    <message>
        <source>Recording transactions</source>
        <translation>Registrando transacciones</translation>
    </message>
    <message>
        <source>Remove what changed first, or decline.</source>
        <translation>Quita primero lo que cambió o recházalo.</translation>
    </message>
    <message>
        <source>Replaced by invoice %@, so the income counts once</source>
        <translation>Sustituida por la factura %@, para que el ingreso cuente una sola vez</translation>
    </message>
    <message>
        <source>Replaces %@, now voided, so the income counts once</source>
        <translation>Sustituye a %@, ahora anulada, para que el ingreso cuente una sola vez</translation>
    </message>
    <message>
        <source>Resets %@</source>
        <translation>Se restablece el %@</translation>
    </message>
    <message>
        <source>Results vary by model: larger ones are more careful with your books.</source>
        <translation>Los resultados varían según el modelo: los más grandes cuidan más tus libros.</translation>
    </message>
    <message>
        <source>Running a report</source>
        <translation>Ejecutando un informe</translation>
    </message>
    <message>
        <source>Runs %@ on this computer with your own sign-in, connected to these books over MCP.</source>
        <translation>Ejecuta %@ en este ordenador con tu propio inicio de sesión, conectado a estos libros por MCP.</translation>
    </message>
    <message>
        <source>Runs %@ on this computer. Nothing leaves it.</source>
        <translation>Ejecuta %@ en este ordenador. Nada sale de él.</translation>
    </message>
    <message>
        <source>Sale recorded</source>
        <translation>Venta registrada</translation>
    </message>
    <message>
        <source>Saved a contact</source>
        <translation>Guardó un contacto</translation>
    </message>
    <message>
        <source>Saving a contact</source>
        <translation>Guardando un contacto</translation>
    </message>
    <message>
        <source>Search chats</source>
        <translation>Buscar chats</translation>
    </message>
    <message>
        <source>Searched entries</source>
        <translation>Buscó asientos</translation>
    </message>
    <message>
        <source>Searching entries</source>
        <translation>Buscando asientos</translation>
    </message>
    <message>
        <source>See Activity</source>
        <translation>Ver Actividad</translation>
    </message>
    <message>
        <source>Sees: %@ · %@</source>
        <translation>Ve: %@ · %@</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>Set by Settings → AI agents · read only</source>
        <translation>Lo fija Ajustes → Agentes de IA · solo lectura</translation>
    </message>
    <message>
        <source>Stop (Esc)</source>
        <translation>Detener (Esc)</translation>
    </message>
    <message>
        <source>Stopped by you.</source>
        <translation>Lo detuviste tú.</translation>
    </message>
    <message>
        <source>The books moved on: %@ has a payment now.</source>
        <translation>Los libros cambiaron: %@ ya tiene un pago.</translation>
    </message>
    <message>
        <source>The only mode Settings allows now.</source>
        <translation>El único modo que permiten ahora los Ajustes.</translation>
    </message>
    <message>
        <source>The reply stopped before its next step.</source>
        <translation>La respuesta se detuvo antes de su siguiente paso.</translation>
    </message>
    <message>
        <source>Thinking</source>
        <translation>Razonamiento</translation>
    </message>
    <message>
        <source>Thinking…</source>
        <translation>Pensando…</translation>
    </message>
    <message>
        <source>This chat · %@</source>
        <translation>Este chat · %@</translation>
    </message>
    <message>
        <source>This key has used %@ of its %@ limit this month.</source>
        <translation>Esta clave ha usado %@ de su límite de %@ este mes.</translation>
    </message>
    <message>
        <source>Thought it through</source>
        <translation>Lo pensó bien</translation>
    </message>
    <message>
        <source>Undone by you at %@ · still in Activity</source>
        <translation>Deshecho por ti a las %@ · sigue en Actividad</translation>
    </message>
    <message>
        <source>Undone since · still in Activity</source>
        <translation>Deshecho después · sigue en Actividad</translation>
    </message>
    <message>
        <source>Undone · removed from the books</source>
        <translation>Deshecho · quitado de los libros</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>Usar</translation>
    </message>
    <message numerus="yes">
        <source>Used %ld tools</source>
        <translation>
            <numerusform>Usó %ld herramienta</numerusform>
            <numerusform>Usó %ld herramientas</numerusform>
        </translation>
    </message>
    <message>
        <source>Used 1 tool</source>
        <translation>Usó 1 herramienta</translation>
    </message>
    <message>
        <source>Uses %@ with your %@ key. What it reads from these books is sent to %@.</source>
        <translation>Usa %@ con tu clave de %@. Lo que lee de estos libros se envía a %@.</translation>
    </message>
    <message>
        <source>Voided an entry</source>
        <translation>Anuló un asiento</translation>
    </message>
    <message>
        <source>Voided an invoice or bill</source>
        <translation>Anuló una factura o factura de proveedor</translation>
    </message>
    <message>
        <source>Voiding an entry</source>
        <translation>Anulando un asiento</translation>
    </message>
    <message>
        <source>Voiding an invoice or bill</source>
        <translation>Anulando una factura o factura de proveedor</translation>
    </message>
    <message>
        <source>Waiting for you · %@</source>
        <translation>Te espera · %@</translation>
    </message>
    <message>
        <source>Waiting for you · enter bill</source>
        <translation>Te espera · registrar factura de proveedor</translation>
    </message>
    <message>
        <source>Waiting for you · issue invoice</source>
        <translation>Te espera · emitir factura</translation>
    </message>
    <message>
        <source>Waiting for you · post entry</source>
        <translation>Te espera · registrar asiento</translation>
    </message>
    <message>
        <source>Waits because Settings → AI agents asks first for %@, even in Auto.</source>
        <translation>Espera porque Ajustes → Agentes de IA pregunta antes para %@, incluso en Automático.</translation>
    </message>
    <message>
        <source>Waits because Settings → AI agents asks first for %@, in every chat mode.</source>
        <translation>Espera porque Ajustes → Agentes de IA pregunta antes para %@, en todos los modos del chat.</translation>
    </message>
    <message>
        <source>Waits because this chat is set to Needs permission.</source>
        <translation>Espera porque este chat está en Necesita permiso.</translation>
    </message>
    <message>
        <source>Write a short payment request for %@ that I can send to %@.</source>
        <translation>Escribe una breve solicitud de pago de %@ que pueda enviar a %@.</translation>
    </message>
    <message>
        <source>Write the request</source>
        <translation>Escribir la solicitud</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Ayer</translation>
    </message>
    <message>
        <source>You can also export this profit and loss.</source>
        <translation>También puedes exportar esta cuenta de pérdidas y ganancias.</translation>
    </message>
    <message>
        <source>You can also make an invoice for this sale.</source>
        <translation>También puedes hacer una factura de esta venta.</translation>
    </message>
    <message>
        <source>You can also send %@ a payment request.</source>
        <translation>También puedes enviar a %@ una solicitud de pago.</translation>
    </message>
    <message>
        <source>app’s own</source>
        <translation>propio de la app</translation>
    </message>
    <message>
        <source>balanced</source>
        <translation>equilibrado</translation>
    </message>
    <message>
        <source>careful work</source>
        <translation>trabajo cuidadoso</translation>
    </message>
    <message>
        <source>change</source>
        <translation>cambiar</translation>
    </message>
    <message>
        <source>deepest</source>
        <translation>el más profundo</translation>
    </message>
    <message>
        <source>done</source>
        <translation>hecho</translation>
    </message>
    <message>
        <source>fastest</source>
        <translation>el más rápido</translation>
    </message>
    <message>
        <source>free</source>
        <translation>gratis</translation>
    </message>
    <message>
        <source>from Codex settings</source>
        <translation>de los ajustes de Codex</translation>
    </message>
    <message>
        <source>invoice made</source>
        <translation>factura hecha</translation>
    </message>
    <message>
        <source>issue</source>
        <translation>emitir</translation>
    </message>
    <message>
        <source>issued</source>
        <translation>emitida</translation>
    </message>
    <message>
        <source>journal entry</source>
        <translation>asiento de diario</translation>
    </message>
    <message>
        <source>made by %@</source>
        <translation>hecho por %@</translation>
    </message>
    <message>
        <source>make invoice</source>
        <translation>hacer factura</translation>
    </message>
    <message>
        <source>money in</source>
        <translation>entrada de dinero</translation>
    </message>
    <message>
        <source>money out</source>
        <translation>salida de dinero</translation>
    </message>
    <message>
        <source>not installed</source>
        <translation>no instalado</translation>
    </message>
    <message>
        <source>payment recorded</source>
        <translation>pago registrado</translation>
    </message>
    <message>
        <source>post entry</source>
        <translation>registrar asiento</translation>
    </message>
    <message>
        <source>posted</source>
        <translation>registrado</translation>
    </message>
    <message>
        <source>private</source>
        <translation>privado</translation>
    </message>
    <message>
        <source>quick answers</source>
        <translation>respuestas rápidas</translation>
    </message>
    <message>
        <source>rate %@</source>
        <translation>tipo %@</translation>
    </message>
    <message>
        <source>record payment</source>
        <translation>registrar pago</translation>
    </message>
    <message>
        <source>record trade</source>
        <translation>registrar operación</translation>
    </message>
    <message>
        <source>save contact</source>
        <translation>guardar contacto</translation>
    </message>
    <message>
        <source>set rate</source>
        <translation>fijar tipo</translation>
    </message>
    <message>
        <source>the customer</source>
        <translation>el cliente</translation>
    </message>
    <message>
        <source>trade recorded</source>
        <translation>operación registrada</translation>
    </message>
    <message>
        <source>transfer</source>
        <translation>transferencia</translation>
    </message>
    <message>
        <source>void</source>
        <translation>anular</translation>
    </message>
    <message>
        <source>voided</source>
        <translation>anulada</translation>
    </message>
    <message>
        <source>your key</source>
        <translation>tu clave</translation>
    </message>
    <message>
        <source>your plan</source>
        <translation>tu plan</translation>
    </message>
    <message>
        <source>Settings → AI agents · the ceiling</source>
        <translation>Ajustes → Agentes de IA · el límite</translation>
    </message>
    <message>
        <source>%@ balance</source>
        <translation>Saldo en %@</translation>
    </message>
    <message>
        <source>%@ can still be booked on its own.</source>
        <translation>%@ todavía se puede contabilizar por separado.</translation>
    </message>
    <message>
        <source>%@ has no rate for %@, so it isn’t converted</source>
        <translation>%@ no tiene tipo de cambio al %@, así que no se convierte</translation>
    </message>
    <message>
        <source>%@ have no rate for %@, so they aren’t converted</source>
        <translation>%@ no tienen tipo de cambio al %@, así que no se convierten</translation>
    </message>
    <message>
        <source>%@ left out · no %@ rate</source>
        <translation>%@ excluido · sin tipo de cambio al %@</translation>
    </message>
    <message>
        <source>%@ at cost · no %@ rate</source>
        <translation>%@ al coste · sin tipo de cambio al %@</translation>
    </message>
    <message>
        <source>%@ not converted</source>
        <translation>%@ sin convertir</translation>
    </message>
    <message>
        <source>%@ only</source>
        <translation>solo %@</translation>
    </message>
    <message>
        <source>%@ revaluation</source>
        <translation>Revalorización de %@</translation>
    </message>
    <message>
        <source>%@ waits for a rate.</source>
        <translation>%@ espera un tipo de cambio.</translation>
    </message>
    <message>
        <source>%@ · %@ is %@</source>
        <translation>%@ · %@ es %@</translation>
    </message>
    <message>
        <source>%@ · revalued</source>
        <translation>%@ · revalorizado</translation>
    </message>
    <message>
        <source>%@ · saved from %@</source>
        <translation>%@ · guardado de %@</translation>
    </message>
    <message>
        <source>%ld already in your books</source>
        <translation>%ld ya en tus libros</translation>
    </message>
    <message>
        <source>%ld currencies · in %@ at %@ rates</source>
        <translation>%ld monedas · en %@ a tipos del %@</translation>
    </message>
    <message>
        <source>%ld in a closed period</source>
        <translation>%ld en un periodo cerrado</translation>
    </message>
    <message>
        <source>%ld left for later · no category or unticked</source>
        <translation>%ld para más tarde · sin categoría o sin marcar</translation>
    </message>
    <message>
        <source>%ld need a category</source>
        <translation>%ld necesitan una categoría</translation>
    </message>
    <message>
        <source>%ld ready</source>
        <translation>%ld listas</translation>
    </message>
    <message numerus="yes">
        <source>%ld rows</source>
        <translation>
            <numerusform>%ld fila</numerusform>
            <numerusform>%ld filas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld rows have no readable date or amount and will be skipped: %@</source>
        <translation>
            <numerusform>%ld fila no tiene fecha ni importe legibles y se omitirá: %@</numerusform>
            <numerusform>%ld filas no tienen fecha ni importe legibles y se omitirán: %@</numerusform>
        </translation>
    </message>
    <message>
        <source>%ld skipped · already in your books</source>
        <translation>%ld omitidas · ya en tus libros</translation>
    </message>
    <message>
        <source>%ld skipped · in a closed period</source>
        <translation>%ld omitidas · en un periodo cerrado</translation>
    </message>
    <message numerus="yes">
        <source>%ld transactions added to %@</source>
        <translation>
            <numerusform>%ld transacción añadida a %@</numerusform>
            <numerusform>%ld transacciones añadidas a %@</numerusform>
        </translation>
    </message>
    <message>
        <source>1 entry uses this account (balance %@), so it can’t be deleted. Archive it instead: its history stays in your reports.</source>
        <translation>1 asiento usa esta cuenta (saldo %@), así que no se puede eliminar. Archívala en su lugar: su historial se mantiene en tus informes.</translation>
    </message>
    <message>
        <source>1030</source>
        <translation>1030</translation>
    </message>
    <message>
        <source>A CSV or Excel file downloaded from your bank’s website.</source>
        <translation>Un archivo CSV o Excel descargado del sitio web de tu banco.</translation>
    </message>
    <message>
        <source>A card in credit stays under Cards: this amount isn’t added to Cash.</source>
        <translation>Una tarjeta con saldo a favor sigue en Tarjetas: este importe no se suma al efectivo.</translation>
    </message>
    <message>
        <source>A multi-currency wallet (Wise, Revolut) can hold several.</source>
        <translation>Una cuenta multidivisa (Wise, Revolut) puede tener varias.</translation>
    </message>
    <message>
        <source>Add rule</source>
        <translation>Añadir regla</translation>
    </message>
    <message>
        <source>All %ld</source>
        <translation>Todas (%ld)</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Todos los archivos</translation>
    </message>
    <message>
        <source>Already in your books · %@</source>
        <translation>Ya en tus libros · %@</translation>
    </message>
    <message>
        <source>Always use %@ for descriptions containing</source>
        <translation>Usar siempre %@ para descripciones que contengan</translation>
    </message>
    <message>
        <source>An import is one change. Undo it from the result or from Activity.</source>
        <translation>Una importación es un solo cambio. Deshazla desde el resultado o desde Actividad.</translation>
    </message>
    <message>
        <source>Balance (check only)</source>
        <translation>Saldo (solo comprobación)</translation>
    </message>
    <message>
        <source>Balance check: the file ends at %@ on %@, and so does %@ on that day. They match.</source>
        <translation>Comprobación de saldo: el archivo termina en %@ el %@, igual que %@ ese día. Coinciden.</translation>
    </message>
    <message>
        <source>Balance check: the file ends at %@ on %@, but %@ shows %@ on that day. Reconcile to find the difference.</source>
        <translation>Comprobación de saldo: el archivo termina en %@ el %@, pero %@ muestra %@ ese día. Concilia para encontrar la diferencia.</translation>
    </message>
    <message>
        <source>Bank and cash are assets in Cash and bank. A card is a liability in Credit cards, shown as owed.</source>
        <translation>Bancos y caja son activos en Caja y bancos. Una tarjeta es un pasivo en Tarjetas de crédito, mostrado como adeudado.</translation>
    </message>
    <message>
        <source>Bank import</source>
        <translation>Importación bancaria</translation>
    </message>
    <message>
        <source>Banking lists the accounts your money sits in, with their balances in every currency. Add one, then import its statements to bring in what happened.</source>
        <translation>Bancos lista las cuentas donde está tu dinero, con sus saldos en cada moneda. Añade una y luego importa sus extractos para traer sus movimientos.</translation>
    </message>
    <message>
        <source>Book %@ revaluation</source>
        <translation>Contabilizar revalorización de %@</translation>
    </message>
    <message>
        <source>Book revaluation</source>
        <translation>Contabilizar revalorización</translation>
    </message>
    <message>
        <source>Booked %@ to %@ on %@.</source>
        <translation>%@ contabilizado en %@ el %@.</translation>
    </message>
    <message>
        <source>Booked the %@ revaluation · %@ · %@</source>
        <translation>Revalorización de %@ contabilizada · %@ · %@</translation>
    </message>
    <message>
        <source>Booked · %@</source>
        <translation>Contabilizado · %@</translation>
    </message>
    <message>
        <source>Bring in transactions from a statement file. Rules pick the category; Kelvo also learns from what you chose before.</source>
        <translation>Trae transacciones desde un archivo de extracto. Las reglas eligen la categoría; Kelvo también aprende de lo que elegiste antes.</translation>
    </message>
    <message>
        <source>By currency</source>
        <translation>Por moneda</translation>
    </message>
    <message>
        <source>CATEGORY</source>
        <translation>CATEGORÍA</translation>
    </message>
    <message>
        <source>COLUMN IN THE FILE</source>
        <translation>COLUMNA DEL ARCHIVO</translation>
    </message>
    <message>
        <source>CONTACT</source>
        <translation>CONTACTO</translation>
    </message>
    <message>
        <source>Cards are listed apart from Cash: what you owe is shown as owed, never as a minus sign, and isn’t taken off Cash.</source>
        <translation>Las tarjetas se muestran aparte del efectivo: lo que debes aparece como adeudado, nunca con signo menos, y no se resta del efectivo.</translation>
    </message>
    <message>
        <source>Checked in order. The first rule whose text appears in the description wins.</source>
        <translation>Se comprueban en orden. Gana la primera regla cuyo texto aparece en la descripción.</translation>
    </message>
    <message>
        <source>Choose a bank account</source>
        <translation>Elige una cuenta bancaria</translation>
    </message>
    <message>
        <source>Choose a category…</source>
        <translation>Elige una categoría…</translation>
    </message>
    <message>
        <source>Choose a statement (CSV or Excel) downloaded from your bank’s website</source>
        <translation>Elige un extracto (CSV o Excel) descargado del sitio web de tu banco</translation>
    </message>
    <message>
        <source>Choose file…</source>
        <translation>Elegir archivo…</translation>
    </message>
    <message>
        <source>Choose the date, description and amount columns</source>
        <translation>Elige las columnas de fecha, descripción e importe</translation>
    </message>
    <message>
        <source>Column %ld</source>
        <translation>Columna %ld</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Columnas</translation>
    </message>
    <message>
        <source>Couldn’t book the revaluation</source>
        <translation>No se pudo contabilizar la revalorización</translation>
    </message>
    <message>
        <source>Couldn’t import the statement</source>
        <translation>No se pudo importar el extracto</translation>
    </message>
    <message>
        <source>Couldn’t read the file</source>
        <translation>No se pudo leer el archivo</translation>
    </message>
    <message>
        <source>Dates</source>
        <translation>Fechas</translation>
    </message>
    <message>
        <source>Delete rule</source>
        <translation>Eliminar regla</translation>
    </message>
    <message>
        <source>Delete rule %ld?</source>
        <translation>¿Eliminar la regla %ld?</translation>
    </message>
    <message>
        <source>Detect again</source>
        <translation>Detectar de nuevo</translation>
    </message>
    <message>
        <source>Download it from your bank’s website. Kelvo remembers the columns for each account.</source>
        <translation>Descárgalo del sitio web de tu banco. Kelvo recuerda las columnas de cada cuenta.</translation>
    </message>
    <message>
        <source>Drop a CSV or Excel statement here</source>
        <translation>Suelta aquí un extracto CSV o Excel</translation>
    </message>
    <message>
        <source>Exchange gain/loss</source>
        <translation>Ganancia/pérdida cambiaria</translation>
    </message>
    <message>
        <source>FIRST ROWS</source>
        <translation>PRIMERAS FILAS</translation>
    </message>
    <message>
        <source>FX · %@</source>
        <translation>Cambio · %@</translation>
    </message>
    <message>
        <source>First row is a header</source>
        <translation>La primera fila es un encabezado</translation>
    </message>
    <message>
        <source>Foreign-currency activity</source>
        <translation>Movimientos en moneda extranjera</translation>
    </message>
    <message>
        <source>Found dates, descriptions and amounts in %ld of %ld rows</source>
        <translation>Se encontraron fechas, descripciones e importes en %ld de %ld filas</translation>
    </message>
    <message>
        <source>From your rule</source>
        <translation>Según tu regla</translation>
    </message>
    <message>
        <source>Hidden from pickers and from Banking; kept in reports.</source>
        <translation>Oculta en los selectores y en Bancos; se mantiene en los informes.</translation>
    </message>
    <message numerus="yes">
        <source>Import %ld transactions</source>
        <translation>
            <numerusform>Importar %ld transacción</numerusform>
            <numerusform>Importar %ld transacciones</numerusform>
        </translation>
    </message>
    <message>
        <source>Import 1 transaction</source>
        <translation>Importar 1 transacción</translation>
    </message>
    <message>
        <source>Import a statement</source>
        <translation>Importar un extracto</translation>
    </message>
    <message>
        <source>Importing %ld of %ld</source>
        <translation>Importando %ld de %ld</translation>
    </message>
    <message>
        <source>Imports stop using it. Past entries don’t change.</source>
        <translation>Las importaciones dejan de usarla. Los asientos anteriores no cambian.</translation>
    </message>
    <message>
        <source>Import…</source>
        <translation>Importar…</translation>
    </message>
    <message>
        <source>In %@</source>
        <translation>Entradas %@</translation>
    </message>
    <message>
        <source>In a closed period</source>
        <translation>En un periodo cerrado</translation>
    </message>
    <message>
        <source>In a closed period · books closed through %@</source>
        <translation>En un periodo cerrado · libros cerrados hasta el %@</translation>
    </message>
    <message>
        <source>In credit on the card</source>
        <translation>Saldo a favor en la tarjeta</translation>
    </message>
    <message>
        <source>In credit: you paid more than you spent</source>
        <translation>A favor: pagaste más de lo que gastaste</translation>
    </message>
    <message>
        <source>In or out of the amount</source>
        <translation>Entrada o salida según el importe</translation>
    </message>
    <message>
        <source>Kelvo couldn’t find any rows in it. Check it’s the statement as CSV or Excel.</source>
        <translation>Kelvo no encontró filas en él. Comprueba que sea el extracto en CSV o Excel.</translation>
    </message>
    <message>
        <source>Kelvo reads CSV and Excel files. Download the statement from your bank as one of those and try again.</source>
        <translation>Kelvo lee archivos CSV y Excel. Descarga el extracto de tu banco en uno de esos formatos y vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>Kelvo remembers these choices for %@.</source>
        <translation>Kelvo recuerda estas opciones para %@.</translation>
    </message>
    <message>
        <source>Last import %@</source>
        <translation>Última importación %@</translation>
    </message>
    <message numerus="yes">
        <source>Like %ld past entries</source>
        <translation>
            <numerusform>Como %ld asiento anterior</numerusform>
            <numerusform>Como %ld asientos anteriores</numerusform>
        </translation>
    </message>
    <message>
        <source>Like 1 past entry</source>
        <translation>Como 1 asiento anterior</translation>
    </message>
    <message>
        <source>Mark as bank</source>
        <translation>Marcar como banco</translation>
    </message>
    <message>
        <source>Minus means money in</source>
        <translation>El signo menos significa entrada de dinero</translation>
    </message>
    <message>
        <source>Minus means money out</source>
        <translation>El signo menos significa salida de dinero</translation>
    </message>
    <message>
        <source>Money in and out are separate columns</source>
        <translation>Las entradas y salidas están en columnas separadas</translation>
    </message>
    <message>
        <source>Net gain %@ → %@</source>
        <translation>Ganancia neta %@ → %@</translation>
    </message>
    <message>
        <source>Net loss %@ → %@</source>
        <translation>Pérdida neta %@ → %@</translation>
    </message>
    <message>
        <source>Never used</source>
        <translation>Nunca usada</translation>
    </message>
    <message>
        <source>New bank account</source>
        <translation>Nueva cuenta bancaria</translation>
    </message>
    <message>
        <source>No %@ rate</source>
        <translation>Sin tipo de cambio %@</translation>
    </message>
    <message>
        <source>No bank, cash or card accounts yet</source>
        <translation>Aún no hay cuentas bancarias, de caja ni de tarjeta</translation>
    </message>
    <message>
        <source>No date in this file could be read with these choices. Check which column holds the date and how it is written.</source>
        <translation>No se pudo leer ninguna fecha del archivo con estas opciones. Comprueba qué columna contiene la fecha y cómo está escrita.</translation>
    </message>
    <message>
        <source>No rate</source>
        <translation>Sin tipo de cambio</translation>
    </message>
    <message>
        <source>No rate for %@</source>
        <translation>Sin tipo de cambio al %@</translation>
    </message>
    <message>
        <source>No rules yet. Tick “Always use this” while reviewing an import, or add one here.</source>
        <translation>Aún no hay reglas. Marca «Usar siempre» al revisar una importación o añade una aquí.</translation>
    </message>
    <message>
        <source>No statement imported yet</source>
        <translation>Aún no se ha importado ningún extracto</translation>
    </message>
    <message>
        <source>None of the %ld dates match this order.</source>
        <translation>Ninguna de las %ld fechas coincide con este orden.</translation>
    </message>
    <message>
        <source>Nothing to review until dates can be read.</source>
        <translation>Nada que revisar hasta que se puedan leer las fechas.</translation>
    </message>
    <message>
        <source>Or mark an account you already have · asset accounts in Cash and bank</source>
        <translation>O marca una cuenta que ya tengas · cuentas de activo en Caja y bancos</translation>
    </message>
    <message>
        <source>Out %@</source>
        <translation>Salidas %@</translation>
    </message>
    <message>
        <source>Owed on the card</source>
        <translation>Adeudado en la tarjeta</translation>
    </message>
    <message>
        <source>Paid to the card beyond what was spent</source>
        <translation>Pagado a la tarjeta por encima de lo gastado</translation>
    </message>
    <message>
        <source>Rates</source>
        <translation>Tipos de cambio</translation>
    </message>
    <message>
        <source>Reading the file…</source>
        <translation>Leyendo el archivo…</translation>
    </message>
    <message>
        <source>Reconcile %@</source>
        <translation>Conciliar %@</translation>
    </message>
    <message>
        <source>Reconciled through %@</source>
        <translation>Conciliado hasta el %@</translation>
    </message>
    <message>
        <source>Record a payment to this card →</source>
        <translation>Registrar un pago a esta tarjeta →</translation>
    </message>
    <message>
        <source>Removing a currency it still holds isn’t possible (%@).</source>
        <translation>No se puede quitar una moneda que aún tiene (%@).</translation>
    </message>
    <message numerus="yes">
        <source>Review %ld rows</source>
        <translation>
            <numerusform>Revisar %ld fila</numerusform>
            <numerusform>Revisar %ld filas</numerusform>
        </translation>
    </message>
    <message>
        <source>Review 1 row</source>
        <translation>Revisar 1 fila</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>Reglas</translation>
    </message>
    <message>
        <source>Save rule</source>
        <translation>Guardar regla</translation>
    </message>
    <message>
        <source>Set %@ rate…</source>
        <translation>Fijar tipo de cambio %@…</translation>
    </message>
    <message>
        <source>Set rates…</source>
        <translation>Fijar tipos de cambio…</translation>
    </message>
    <message>
        <source>Set rate…</source>
        <translation>Fijar tipo de cambio…</translation>
    </message>
    <message>
        <source>Show all %ld</source>
        <translation>Mostrar las %ld</translation>
    </message>
    <message>
        <source>Show the latest %ld</source>
        <translation>Mostrar las últimas %ld</translation>
    </message>
    <message>
        <source>Skip this column</source>
        <translation>Omitir esta columna</translation>
    </message>
    <message>
        <source>Spent since last payment</source>
        <translation>Gastado desde el último pago</translation>
    </message>
    <message>
        <source>Statement imported</source>
        <translation>Extracto importado</translation>
    </message>
    <message>
        <source>Statements</source>
        <translation>Extractos</translation>
    </message>
    <message>
        <source>The choices saved from your %@ import</source>
        <translation>Las opciones guardadas de tu importación de %@</translation>
    </message>
    <message>
        <source>The saved choices</source>
        <translation>Las opciones guardadas</translation>
    </message>
    <message>
        <source>These choices</source>
        <translation>Estas opciones</translation>
    </message>
    <message numerus="yes">
        <source>These choices read 0 of %ld rows</source>
        <translation>
            <numerusform>Estas opciones leen 0 de %ld fila</numerusform>
            <numerusform>Estas opciones leen 0 de %ld filas</numerusform>
        </translation>
    </message>
    <message>
        <source>They can be imported again; the rows already added are recognised.</source>
        <translation>Se pueden volver a importar; las filas ya añadidas se reconocen.</translation>
    </message>
    <message>
        <source>This file holds more than Kelvo can read at once</source>
        <translation>Este archivo contiene más de lo que Kelvo puede leer de una vez</translation>
    </message>
    <message>
        <source>This file is too large</source>
        <translation>Este archivo es demasiado grande</translation>
    </message>
    <message>
        <source>This file looks empty</source>
        <translation>Este archivo parece vacío</translation>
    </message>
    <message>
        <source>This file writes dates as %@ (%@). %@ expect %@, so no date could be read.</source>
        <translation>Este archivo escribe las fechas como %@ (%@). %@ esperan %@, así que no se pudo leer ninguna fecha.</translation>
    </message>
    <message>
        <source>This isn’t an Excel workbook Kelvo can read. Save it as .xlsx or CSV and try again.</source>
        <translation>No es un libro de Excel que Kelvo pueda leer. Guárdalo como .xlsx o CSV y vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>To bring in its history, import a statement after adding it.</source>
        <translation>Para traer su historial, importa un extracto después de añadirla.</translation>
    </message>
    <message>
        <source>Type the text to match and choose a category.</source>
        <translation>Escribe el texto que buscar y elige una categoría.</translation>
    </message>
    <message>
        <source>Type the text to match.</source>
        <translation>Escribe el texto que buscar.</translation>
    </message>
    <message>
        <source>USE AS</source>
        <translation>USAR COMO</translation>
    </message>
    <message>
        <source>USED</source>
        <translation>USADA</translation>
    </message>
    <message>
        <source>Undo import</source>
        <translation>Deshacer importación</translation>
    </message>
    <message>
        <source>Unrealized FX · %@</source>
        <translation>Diferencia cambiaria no realizada · %@</translation>
    </message>
    <message>
        <source>Used with this contact before</source>
        <translation>Ya usada con este contacto</translation>
    </message>
    <message>
        <source>View entry</source>
        <translation>Ver asiento</translation>
    </message>
    <message>
        <source>View ledger</source>
        <translation>Ver libro mayor</translation>
    </message>
    <message>
        <source>WHEN THE DESCRIPTION CONTAINS</source>
        <translation>SI LA DESCRIPCIÓN CONTIENE</translation>
    </message>
    <message>
        <source>What you will pay to the card issuer</source>
        <translation>Lo que pagarás al emisor de la tarjeta</translation>
    </message>
    <message>
        <source>Without a %@ rate for %@, %@ is left out of Cash and can’t be revalued.</source>
        <translation>Sin tipo de cambio al %@ para %@, %@ queda fuera del efectivo y no se puede revalorizar.</translation>
    </message>
    <message>
        <source>at %@ rates</source>
        <translation>a tipos del %@</translation>
    </message>
    <message>
        <source>booked</source>
        <translation>contabilizado</translation>
    </message>
    <message>
        <source>e.g. AWS</source>
        <translation>p. ej., AWS</translation>
    </message>
    <message>
        <source>e.g. Mercury Checking</source>
        <translation>p. ej., BBVA Cuenta corriente</translation>
    </message>
    <message>
        <source>last entry %@</source>
        <translation>último asiento %@</translation>
    </message>
    <message>
        <source>last import %@ (%@)</source>
        <translation>última importación %@ (%@)</translation>
    </message>
    <message>
        <source>no entry yet</source>
        <translation>aún sin asientos</translation>
    </message>
    <message>
        <source>no import yet</source>
        <translation>aún sin importaciones</translation>
    </message>
    <message>
        <source>no rate</source>
        <translation>sin tipo de cambio</translation>
    </message>
    <message>
        <source>not converted</source>
        <translation>sin convertir</translation>
    </message>
    <message>
        <source>not counted</source>
        <translation>no contado</translation>
    </message>
    <message>
        <source>now worth %@ at %@</source>
        <translation>ahora vale %@ a %@</translation>
    </message>
    <message>
        <source>on the books at %@</source>
        <translation>en los libros a %@</translation>
    </message>
    <message>
        <source>saved as a rule</source>
        <translation>guardada como regla</translation>
    </message>
    <message>
        <source>“%@”: imports stop using it. Past entries don’t change.</source>
        <translation>«%@»: las importaciones dejan de usarla. Los asientos anteriores no cambian.</translation>
    </message>
    <message>
        <source>%@ in credit</source>
        <translation>%@ a favor</translation>
    </message>
    <message>
        <source>%@ in progress · %ld of %ld ticked · difference %@</source>
        <translation>%@ en curso · %ld de %ld marcados · diferencia %@</translation>
    </message>
    <message>
        <source>%@ is reconciled · %ld ticked · closing balance %@</source>
        <translation>%@ está conciliado · %ld marcados · saldo final %@</translation>
    </message>
    <message>
        <source>%@ is reconciled · no transactions · closing balance %@</source>
        <translation>%@ está conciliado · sin movimientos · saldo final %@</translation>
    </message>
    <message numerus="yes">
        <source>%ld entries in the books</source>
        <translation>
            <numerusform>%ld asiento en los libros</numerusform>
            <numerusform>%ld asientos en los libros</numerusform>
        </translation>
    </message>
    <message>
        <source>%ld of %ld entries are on this statement.</source>
        <translation>%ld de %ld asientos están en este extracto.</translation>
    </message>
    <message>
        <source>%ld of %ld ticked</source>
        <translation>%ld de %ld marcados</translation>
    </message>
    <message numerus="yes">
        <source>%ld statement lines have no entry</source>
        <translation>
            <numerusform>%ld línea del extracto no tiene asiento</numerusform>
            <numerusform>%ld líneas del extracto no tienen asiento</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld statements</source>
        <translation>
            <numerusform>%ld extracto</numerusform>
            <numerusform>%ld extractos</numerusform>
        </translation>
    </message>
    <message>
        <source>%ld ticked</source>
        <translation>%ld marcados</translation>
    </message>
    <message>
        <source>1 statement line (%@ · %@ · %@) looks like %@ on %@. The summary offers to tick it.</source>
        <translation>1 línea del extracto (%@ · %@ · %@) se parece a %@ del %@. El resumen ofrece marcarla.</translation>
    </message>
    <message>
        <source>1 statement line has no entry. It’s in the summary, ready to add.</source>
        <translation>1 línea del extracto no tiene asiento. Está en el resumen, lista para añadir.</translation>
    </message>
    <message>
        <source>1 statement line looks like %@</source>
        <translation>1 línea del extracto se parece a %@</translation>
    </message>
    <message>
        <source>A zero difference with nothing ticked can mean the ticking hasn’t started. Tick what’s on the statement, or confirm it’s empty.</source>
        <translation>Una diferencia cero sin nada marcado puede significar que aún no has empezado a marcar. Marca lo que aparece en el extracto o confirma que está vacío.</translation>
    </message>
    <message>
        <source>Accounts that could be reconciled</source>
        <translation>Cuentas que se podrían conciliar</translation>
    </message>
    <message>
        <source>Add it and it comes back dated %@, ticked.</source>
        <translation>Añádela y volverá con fecha %@, marcada.</translation>
    </message>
    <message>
        <source>Add missing transaction…</source>
        <translation>Añadir transacción que falta…</translation>
    </message>
    <message>
        <source>Add missing…</source>
        <translation>Añadir lo que falta…</translation>
    </message>
    <message>
        <source>Add this line…</source>
        <translation>Añadir esta línea…</translation>
    </message>
    <message>
        <source>Added by you</source>
        <translation>Añadido por ti</translation>
    </message>
    <message>
        <source>Amount owed</source>
        <translation>Importe adeudado</translation>
    </message>
    <message>
        <source>As typed on the statement; a minus sign if it’s overdrawn.</source>
        <translation>Tal como figura en el extracto; un signo menos si está en descubierto.</translation>
    </message>
    <message>
        <source>Can’t finish yet</source>
        <translation>Aún no se puede terminar</translation>
    </message>
    <message>
        <source>Charge</source>
        <translation>Cargo</translation>
    </message>
    <message>
        <source>Charges</source>
        <translation>Cargos</translation>
    </message>
    <message>
        <source>Charges ticked · %ld</source>
        <translation>Cargos marcados · %ld</translation>
    </message>
    <message>
        <source>Close the books through %@…</source>
        <translation>Cerrar los libros hasta el %@…</translation>
    </message>
    <message>
        <source>Closing balance on the statement</source>
        <translation>Saldo final del extracto</translation>
    </message>
    <message>
        <source>Copy two things from the %@ statement, then tick each entry on it.</source>
        <translation>Copia dos datos del extracto de %@ y luego marca cada asiento que aparezca en él.</translation>
    </message>
    <message>
        <source>Couldn’t discard</source>
        <translation>No se pudo descartar</translation>
    </message>
    <message>
        <source>Couldn’t start</source>
        <translation>No se pudo empezar</translation>
    </message>
    <message>
        <source>Covers %@ – %@</source>
        <translation>Cubre %@ – %@</translation>
    </message>
    <message>
        <source>Discard this reconciliation?</source>
        <translation>¿Descartar esta conciliación?</translation>
    </message>
    <message>
        <source>Discard…</source>
        <translation>Descartar…</translation>
    </message>
    <message>
        <source>Everything is ticked</source>
        <translation>Todo está marcado</translation>
    </message>
    <message>
        <source>Everything matches the statement.</source>
        <translation>Todo coincide con el extracto.</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Terminar</translation>
    </message>
    <message>
        <source>Finish reconciliation</source>
        <translation>Terminar conciliación</translation>
    </message>
    <message>
        <source>Finish unlocks when the difference is %@. %@ to go.</source>
        <translation>Podrás terminar cuando la diferencia sea %@. Faltan %@.</translation>
    </message>
    <message>
        <source>Finished %@. These ticks are locked; to change one, reopen %@ below.</source>
        <translation>Terminada el %@. Estas marcas están bloqueadas; para cambiar una, reabre %@ más abajo.</translation>
    </message>
    <message>
        <source>First statement · %@</source>
        <translation>Primer extracto · %@</translation>
    </message>
    <message>
        <source>From %@</source>
        <translation>De %@</translation>
    </message>
    <message>
        <source>From earlier statements</source>
        <translation>De extractos anteriores</translation>
    </message>
    <message>
        <source>History · %@</source>
        <translation>Historial · %@</translation>
    </message>
    <message>
        <source>If both are on your statement, tick them.</source>
        <translation>Si ambos están en tu extracto, márcalos.</translation>
    </message>
    <message>
        <source>If it’s on your statement, tick it.</source>
        <translation>Si está en tu extracto, márcalo.</translation>
    </message>
    <message>
        <source>If the statement shows interest, a fee or a charge you haven’t recorded, add it. Check the statement balance for a typo too.</source>
        <translation>Si el extracto muestra intereses, una comisión o un cargo que no has registrado, añádelo. Comprueba también que el saldo del extracto no tenga errores.</translation>
    </message>
    <message>
        <source>In progress · %ld of %ld ticked</source>
        <translation>En curso · %ld de %ld marcados</translation>
    </message>
    <message>
        <source>Its ticks are cleared. Your entries don’t change.</source>
        <translation>Sus marcas se borran. Tus asientos no cambian.</translation>
    </message>
    <message>
        <source>Its ticks can be changed again. Finish it again when they’re right.</source>
        <translation>Sus marcas se pueden volver a cambiar. Termínala de nuevo cuando estén bien.</translation>
    </message>
    <message>
        <source>Matches the difference</source>
        <translation>Coincide con la diferencia</translation>
    </message>
    <message>
        <source>Money in ticked · %ld</source>
        <translation>Entradas marcadas · %ld</translation>
    </message>
    <message>
        <source>Money out ticked · %ld</source>
        <translation>Salidas marcadas · %ld</translation>
    </message>
    <message>
        <source>My statement shows no transactions for this period and ends at %@.</source>
        <translation>Mi extracto no muestra movimientos en este periodo y termina en %@.</translation>
    </message>
    <message>
        <source>No accounts to reconcile yet</source>
        <translation>Aún no hay cuentas que conciliar</translation>
    </message>
    <message>
        <source>Not ticked</source>
        <translation>Sin marcar</translation>
    </message>
    <message>
        <source>Nothing in the list adds up to %@</source>
        <translation>Nada en la lista suma %@</translation>
    </message>
    <message>
        <source>Nothing is ticked, so a zero difference doesn’t prove anything yet.</source>
        <translation>No hay nada marcado, así que una diferencia cero aún no demuestra nada.</translation>
    </message>
    <message>
        <source>Nothing on this statement goes that way.</source>
        <translation>Nada de este extracto va en esa dirección.</translation>
    </message>
    <message numerus="yes">
        <source>Nothing ticked: %ld entries are dated in the period but none is marked as on the statement.</source>
        <translation>
            <numerusform>Nada marcado: %ld asiento tiene fecha en el periodo, pero no está marcado como en el extracto.</numerusform>
            <numerusform>Nada marcado: %ld asientos tienen fecha en el periodo, pero ninguno está marcado como en el extracto.</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing to tick on this statement</source>
        <translation>No hay nada que marcar en este extracto</translation>
    </message>
    <message>
        <source>One charge matches the difference</source>
        <translation>Un cargo coincide con la diferencia</translation>
    </message>
    <message>
        <source>One entry matches the difference</source>
        <translation>Un asiento coincide con la diferencia</translation>
    </message>
    <message>
        <source>Open Banking</source>
        <translation>Abrir Bancos</translation>
    </message>
    <message>
        <source>Or send the statement to your AI app: it ticks it for you to check.</source>
        <translation>O envía el extracto a tu app de IA: lo marca por ti para que lo revises.</translation>
    </message>
    <message>
        <source>Owed at the start</source>
        <translation>Adeudado al inicio</translation>
    </message>
    <message>
        <source>Owed at the start · %@</source>
        <translation>Adeudado al inicio · %@</translation>
    </message>
    <message>
        <source>Owed on the statement</source>
        <translation>Adeudado según el extracto</translation>
    </message>
    <message>
        <source>Payment</source>
        <translation>Pago</translation>
    </message>
    <message>
        <source>Payments ticked · %ld</source>
        <translation>Pagos marcados · %ld</translation>
    </message>
    <message>
        <source>Prepared by %@</source>
        <translation>Preparado por %@</translation>
    </message>
    <message>
        <source>Prepared by %@ from %@.</source>
        <translation>Preparado por %@ a partir de %@.</translation>
    </message>
    <message>
        <source>Prepared by %@.</source>
        <translation>Preparado por %@.</translation>
    </message>
    <message>
        <source>Ready. Finishing locks these %ld ticks.</source>
        <translation>Listo. Al terminar se bloquean estas %ld marcas.</translation>
    </message>
    <message>
        <source>Ready. Finishing locks this tick.</source>
        <translation>Listo. Al terminar se bloquea esta marca.</translation>
    </message>
    <message>
        <source>Ready. Finishing records an empty statement; nothing is ticked.</source>
        <translation>Listo. Al terminar se registra un extracto vacío; no hay nada marcado.</translation>
    </message>
    <message>
        <source>Reconcile %@ · %@</source>
        <translation>Conciliar %@ · %@</translation>
    </message>
    <message>
        <source>Reconciled to %@</source>
        <translation>Conciliado hasta el %@</translation>
    </message>
    <message>
        <source>Reconciled to %@ · %@ is due</source>
        <translation>Conciliado hasta el %@ · %@ está pendiente</translation>
    </message>
    <message>
        <source>Reconciliation checks a bank, cash or card account against its statement. Mark an account as one, or add a new one.</source>
        <translation>La conciliación compara una cuenta bancaria, de caja o de tarjeta con su extracto. Marca una cuenta como tal o añade una nueva.</translation>
    </message>
    <message>
        <source>Reopen this reconciliation?</source>
        <translation>¿Reabrir esta conciliación?</translation>
    </message>
    <message>
        <source>Same amount, different date. If it’s the same, tick it.</source>
        <translation>Mismo importe, otra fecha. Si es el mismo, márcalo.</translation>
    </message>
    <message>
        <source>Save for later</source>
        <translation>Guardar para más tarde</translation>
    </message>
    <message>
        <source>Saved in your books; carry on where it stopped.</source>
        <translation>Guardada en tus libros; continúa donde lo dejaste.</translation>
    </message>
    <message>
        <source>Search looks at the memo, the number and the amount.</source>
        <translation>La búsqueda mira el concepto, el número y el importe.</translation>
    </message>
    <message>
        <source>Show summary</source>
        <translation>Mostrar resumen</translation>
    </message>
    <message numerus="yes">
        <source>Split · %ld accounts</source>
        <translation>
            <numerusform>Dividido · %ld cuenta</numerusform>
            <numerusform>Dividido · %ld cuentas</numerusform>
        </translation>
    </message>
    <message>
        <source>Start ticking</source>
        <translation>Empezar a marcar</translation>
    </message>
    <message>
        <source>Start · %@</source>
        <translation>Inicio · %@</translation>
    </message>
    <message>
        <source>Start · opening balance</source>
        <translation>Inicio · saldo inicial</translation>
    </message>
    <message>
        <source>Starts from %@, the balance on %@.</source>
        <translation>Parte de %@, el saldo al %@.</translation>
    </message>
    <message>
        <source>Starts from %@, the closing balance of your %@ statement.</source>
        <translation>Parte de %@, el saldo final de tu extracto del %@.</translation>
    </message>
    <message>
        <source>Starts from %@.</source>
        <translation>Parte de %@.</translation>
    </message>
    <message>
        <source>Statement %@</source>
        <translation>Extracto %@</translation>
    </message>
    <message>
        <source>Statement %@.</source>
        <translation>Extracto %@.</translation>
    </message>
    <message>
        <source>Statement balance</source>
        <translation>Saldo del extracto</translation>
    </message>
    <message>
        <source>Statement ends</source>
        <translation>Fin del extracto</translation>
    </message>
    <message>
        <source>Statement · %@</source>
        <translation>Extracto · %@</translation>
    </message>
    <message>
        <source>The books are closed through %@.</source>
        <translation>Los libros están cerrados hasta el %@.</translation>
    </message>
    <message>
        <source>The books aren’t closed yet.</source>
        <translation>Los libros aún no están cerrados.</translation>
    </message>
    <message>
        <source>The difference is zero. Check the ticks, then finish: finishing is yours.</source>
        <translation>La diferencia es cero. Revisa las marcas y luego termina: terminar te corresponde a ti.</translation>
    </message>
    <message>
        <source>The statement and the books both show no activity.</source>
        <translation>El extracto y los libros no muestran actividad.</translation>
    </message>
    <message>
        <source>The statement is %@ above what you’ve ticked.</source>
        <translation>El extracto está %@ por encima de lo que has marcado.</translation>
    </message>
    <message>
        <source>The statement is %@ below what you’ve ticked.</source>
        <translation>El extracto está %@ por debajo de lo que has marcado.</translation>
    </message>
    <message>
        <source>The statement shows %@ less owed than you’ve ticked.</source>
        <translation>El extracto muestra %@ menos adeudado de lo que has marcado.</translation>
    </message>
    <message>
        <source>The statement shows %@ more owed than you’ve ticked.</source>
        <translation>El extracto muestra %@ más adeudado de lo que has marcado.</translation>
    </message>
    <message>
        <source>There are no entries on %@ on or before %@. If the statement shows interest or a fee, add it.</source>
        <translation>No hay asientos en %@ hasta el %@. Si el extracto muestra intereses o una comisión, añádelos.</translation>
    </message>
    <message>
        <source>This statement</source>
        <translation>Este extracto</translation>
    </message>
    <message>
        <source>Tick %@</source>
        <translation>Marcar %@</translation>
    </message>
    <message>
        <source>Tick all</source>
        <translation>Marcar todo</translation>
    </message>
    <message>
        <source>Tick both</source>
        <translation>Marcar ambos</translation>
    </message>
    <message>
        <source>Tick it</source>
        <translation>Marcarlo</translation>
    </message>
    <message>
        <source>Tick or add what’s still missing; finishing is yours.</source>
        <translation>Marca o añade lo que aún falta; terminar te corresponde a ti.</translation>
    </message>
    <message>
        <source>Ticked</source>
        <translation>Marcado</translation>
    </message>
    <message>
        <source>Ticked balance</source>
        <translation>Saldo marcado</translation>
    </message>
    <message>
        <source>Ticked, owed</source>
        <translation>Marcado, adeudado</translation>
    </message>
    <message>
        <source>Transfer from %@</source>
        <translation>Transferencia desde %@</translation>
    </message>
    <message>
        <source>Transfer to %@</source>
        <translation>Transferencia a %@</translation>
    </message>
    <message>
        <source>Two entries add up to the difference</source>
        <translation>Dos asientos suman la diferencia</translation>
    </message>
    <message>
        <source>Type the closing balance to start</source>
        <translation>Escribe el saldo final para empezar</translation>
    </message>
    <message>
        <source>Undo this reconciliation to fix its ticks</source>
        <translation>Deshacer esta conciliación para corregir sus marcas</translation>
    </message>
    <message>
        <source>Untick all</source>
        <translation>Desmarcar todo</translation>
    </message>
    <message>
        <source>What the card says you owe. If it shows you in credit, type a minus sign.</source>
        <translation>Lo que la tarjeta dice que debes. Si muestra saldo a tu favor, escribe un signo menos.</translation>
    </message>
    <message>
        <source>What the card says you owe; a minus sign if you’re in credit.</source>
        <translation>Lo que la tarjeta dice que debes; un signo menos si tienes saldo a favor.</translation>
    </message>
    <message>
        <source>With nothing to tick, Finish needs your word that the statement is empty too.</source>
        <translation>Sin nada que marcar, Terminar necesita tu confirmación de que el extracto también está vacío.</translation>
    </message>
    <message>
        <source>Worth %@ at today’s rate (%@)</source>
        <translation>Vale %@ al tipo de hoy (%@)</translation>
    </message>
    <message>
        <source>You confirmed the statement shows no transactions; the entries in the period stay unticked.</source>
        <translation>Has confirmado que el extracto no muestra movimientos; los asientos del periodo siguen sin marcar.</translation>
    </message>
    <message>
        <source>closing balance</source>
        <translation>saldo final</translation>
    </message>
    <message>
        <source>ends %@</source>
        <translation>termina el %@</translation>
    </message>
    <message>
        <source>finished %@</source>
        <translation>terminada el %@</translation>
    </message>
    <message>
        <source>no transactions</source>
        <translation>sin movimientos</translation>
    </message>
    <message>
        <source>prepared by %@</source>
        <translation>preparada por %@</translation>
    </message>
    <message>
        <source>Search memo, number or amount</source>
        <translation>Buscar concepto, número o importe</translation>
    </message>
    <message>
        <source>Add a missing transaction</source>
        <translation>Añadir un movimiento que falta</translation>
    </message>
    <message>
        <source>Add and tick</source>
        <translation>Añadir y marcar</translation>
    </message>
    <message>
        <source>Charged to</source>
        <translation>Cargado en</translation>
    </message>
    <message>
        <source>Couldn’t add the transaction</source>
        <translation>No se pudo añadir el movimiento</translation>
    </message>
    <message>
        <source>Difference after adding</source>
        <translation>Diferencia tras añadir</translation>
    </message>
    <message>
        <source>From the statement line %@ couldn’t match. It’s dated on the statement and comes back ticked, so the difference reaches %@.</source>
        <translation>De la línea del extracto que %@ no pudo casar. Se fecha en el extracto y vuelve marcado, así que la diferencia llega a %@.</translation>
    </message>
    <message>
        <source>In the statement period, %@</source>
        <translation>En el periodo del extracto, %@</translation>
    </message>
    <message>
        <source>It’s dated in the statement period and comes back ticked.</source>
        <translation>Se fecha en el periodo del extracto y vuelve marcado.</translation>
    </message>
    <message>
        <source>Outside the statement; it will be dated %@</source>
        <translation>Fuera del extracto; se fechará el %@</translation>
    </message>
    <message>
        <source>Paid to</source>
        <translation>Pagado a</translation>
    </message>
    <message>
        <source>Suggested from your import rules</source>
        <translation>Sugerida por tus reglas de importación</translation>
    </message>
    <message>
        <source>The account being reconciled</source>
        <translation>La cuenta que se está conciliando</translation>
    </message>
    <message>
        <source>There’s no %@ rate for %@. Add one in Settings → Currencies, then try again.</source>
        <translation>No hay tipo de %@ para el %@. Añade uno en Ajustes → Monedas y vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>What the statement says</source>
        <translation>Lo que dice el extracto</translation>
    </message>
    <message numerus="yes">
        <source>%ld changes by AI apps are waiting for you to look over. They’re already in your books; undo any you don’t want.</source>
        <translation>
            <numerusform>%ld cambio de apps de IA espera a que lo revises. Ya está en tu contabilidad; deshazlo si no lo quieres.</numerusform>
            <numerusform>%ld cambios de apps de IA esperan a que los revises. Ya están en tu contabilidad; deshaz los que no quieras.</numerusform>
        </translation>
    </message>
    <message>
        <source>%ld of these records changed again since. Undoing would also remove those later changes.</source>
        <translation>%ld de estos registros volvieron a cambiar desde entonces. Deshacer también quitaría esos cambios posteriores.</translation>
    </message>
    <message>
        <source>Accounts &amp; tax</source>
        <translation>Cuentas e impuestos</translation>
    </message>
    <message>
        <source>Accounts used by invoices and bills</source>
        <translation>Cuentas usadas por facturas y facturas de proveedores</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>Añadido</translation>
    </message>
    <message>
        <source>Added %@</source>
        <translation>Se añadió %@</translation>
    </message>
    <message numerus="yes">
        <source>Added %ld items</source>
        <translation>
            <numerusform>Se añadió %ld elemento</numerusform>
            <numerusform>Se añadieron %ld elementos</numerusform>
        </translation>
    </message>
    <message>
        <source>Agent settings</source>
        <translation>Ajustes de agentes</translation>
    </message>
    <message>
        <source>Amounts and accounts</source>
        <translation>Importes y cuentas</translation>
    </message>
    <message>
        <source>App icon</source>
        <translation>Icono de la app</translation>
    </message>
    <message>
        <source>Bank details</source>
        <translation>Datos bancarios</translation>
    </message>
    <message>
        <source>Business details</source>
        <translation>Datos de la empresa</translation>
    </message>
    <message>
        <source>Changed %@</source>
        <translation>Se cambió %@</translation>
    </message>
    <message numerus="yes">
        <source>Changed %ld items</source>
        <translation>
            <numerusform>Se cambió %ld elemento</numerusform>
            <numerusform>Se cambiaron %ld elementos</numerusform>
        </translation>
    </message>
    <message>
        <source>Changed: %@</source>
        <translation>Cambiado: %@</translation>
    </message>
    <message>
        <source>Closed the books through %@</source>
        <translation>Contabilidad cerrada hasta el %@</translation>
    </message>
    <message>
        <source>Closing date</source>
        <translation>Fecha de cierre</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>Abonos</translation>
    </message>
    <message>
        <source>Edited %@</source>
        <translation>Se editó %@</translation>
    </message>
    <message>
        <source>Every change to these books, yours and your AI apps’, is listed here for 90 days, and each can be undone.</source>
        <translation>Cada cambio en esta contabilidad, tuyo y de tus apps de IA, aparece aquí durante 90 días y cada uno se puede deshacer.</translation>
    </message>
    <message>
        <source>Exchange rates</source>
        <translation>Tipos de cambio</translation>
    </message>
    <message>
        <source>Footer note</source>
        <translation>Nota al pie</translation>
    </message>
    <message>
        <source>Held at</source>
        <translation>Custodiado en</translation>
    </message>
    <message>
        <source>Hide changes</source>
        <translation>Ocultar cambios</translation>
    </message>
    <message>
        <source>Imported %@</source>
        <translation>Se importó %@</translation>
    </message>
    <message>
        <source>Invoice design</source>
        <translation>Diseño de factura</translation>
    </message>
    <message>
        <source>Invoice prefix</source>
        <translation>Prefijo de factura</translation>
    </message>
    <message>
        <source>Issued bill %@</source>
        <translation>Se registró la factura de proveedor %@</translation>
    </message>
    <message>
        <source>Issued invoice %@</source>
        <translation>Se emitió la factura %@</translation>
    </message>
    <message>
        <source>It’s tied to another record in this change, like an invoice and its entry. Undo the whole change instead.</source>
        <translation>Está ligado a otro registro de este cambio, como una factura y su asiento. Deshaz el cambio completo.</translation>
    </message>
    <message>
        <source>Kept 90 days</source>
        <translation>Se guarda 90 días</translation>
    </message>
    <message>
        <source>Kept for 90 days in your books file. Changes in a closed period can’t be undone: reverse them with a journal entry, or reopen the period.</source>
        <translation>Se guarda 90 días en tu archivo de contabilidad. Los cambios de un periodo cerrado no se pueden deshacer: reviértelos con un asiento o reabre el periodo.</translation>
    </message>
    <message>
        <source>Logo</source>
        <translation>Logotipo</translation>
    </message>
    <message>
        <source>Mark all reviewed</source>
        <translation>Marcar todo como revisado</translation>
    </message>
    <message>
        <source>Mark reviewed</source>
        <translation>Marcar como revisado</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>Nothing to review</source>
        <translation>Nada por revisar</translation>
    </message>
    <message>
        <source>Now posts</source>
        <translation>Ahora asienta</translation>
    </message>
    <message>
        <source>Numbering</source>
        <translation>Numeración</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>No</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>Only this record goes back to how it was before the change. The rest of the change stays.</source>
        <translation>Solo este registro vuelve a como estaba antes del cambio. El resto del cambio se mantiene.</translation>
    </message>
    <message>
        <source>Open Reconciliation</source>
        <translation>Abrir conciliación</translation>
    </message>
    <message>
        <source>Open it where it lives; ‹ brings you back here</source>
        <translation>Ábrelo donde está; ‹ te trae de vuelta aquí</translation>
    </message>
    <message>
        <source>Opening date</source>
        <translation>Fecha de apertura</translation>
    </message>
    <message>
        <source>Recorded</source>
        <translation>Registrado</translation>
    </message>
    <message>
        <source>Recorded %@</source>
        <translation>Se registró %@</translation>
    </message>
    <message numerus="yes">
        <source>Recorded %ld entries</source>
        <translation>
            <numerusform>Se registró %ld asiento</numerusform>
            <numerusform>Se registraron %ld asientos</numerusform>
        </translation>
    </message>
    <message>
        <source>Recorded a payment on %@</source>
        <translation>Se registró un pago en %@</translation>
    </message>
    <message>
        <source>Removed</source>
        <translation>Eliminado</translation>
    </message>
    <message>
        <source>Removed %@</source>
        <translation>Se eliminó %@</translation>
    </message>
    <message numerus="yes">
        <source>Removed %ld items</source>
        <translation>
            <numerusform>Se eliminó %ld elemento</numerusform>
            <numerusform>Se eliminaron %ld elementos</numerusform>
        </translation>
    </message>
    <message>
        <source>Reopened the books</source>
        <translation>Contabilidad reabierta</translation>
    </message>
    <message>
        <source>Restored</source>
        <translation>Restaurado</translation>
    </message>
    <message>
        <source>Restored %@</source>
        <translation>Se restauró %@</translation>
    </message>
    <message>
        <source>Search number, name or amount</source>
        <translation>Buscar número, nombre o importe</translation>
    </message>
    <message>
        <source>Show changes</source>
        <translation>Mostrar cambios</translation>
    </message>
    <message>
        <source>Some of these are on or before %@, when the books are closed. Reopen the period to undo them; undo the others one by one.</source>
        <translation>Algunos son del %@ o anteriores, cuando la contabilidad está cerrada. Reabre el periodo para deshacerlos; deshaz los demás uno a uno.</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>Símbolo</translation>
    </message>
    <message>
        <source>Tax ID on invoices</source>
        <translation>NIF en las facturas</translation>
    </message>
    <message>
        <source>Tax settings</source>
        <translation>Ajustes fiscales</translation>
    </message>
    <message>
        <source>This change can’t be read any more.</source>
        <translation>Este cambio ya no se puede leer.</translation>
    </message>
    <message>
        <source>This change was already undone.</source>
        <translation>Este cambio ya se deshizo.</translation>
    </message>
    <message>
        <source>This touches %@, and the books are closed through %@. Reopen the period to undo it.</source>
        <translation>Esto afecta al %@, y la contabilidad está cerrada hasta el %@. Reabre el periodo para deshacerlo.</translation>
    </message>
    <message>
        <source>Try another kind or person, or clear the search.</source>
        <translation>Prueba otro tipo o persona, o borra la búsqueda.</translation>
    </message>
    <message>
        <source>Try another word, kind or person.</source>
        <translation>Prueba otra palabra, tipo o persona.</translation>
    </message>
    <message>
        <source>Undid: %@</source>
        <translation>Se deshizo: %@</translation>
    </message>
    <message>
        <source>Undo all %ld</source>
        <translation>Deshacer los %ld</translation>
    </message>
    <message>
        <source>Undo puts %@ back the way it was, as one new change you can redo.</source>
        <translation>Deshacer devuelve %@ a como estaba, como un cambio nuevo que puedes rehacer.</translation>
    </message>
    <message>
        <source>Undo puts every record back the way it was, as one new change you can redo.</source>
        <translation>Deshacer devuelve cada registro a como estaba, como un cambio nuevo que puedes rehacer.</translation>
    </message>
    <message>
        <source>Undo this change</source>
        <translation>Deshacer este cambio</translation>
    </message>
    <message>
        <source>Undo this one</source>
        <translation>Deshacer solo este</translation>
    </message>
    <message>
        <source>Undone by %@ at %@</source>
        <translation>Deshecho por %@ a las %@</translation>
    </message>
    <message>
        <source>Undone by you at %@</source>
        <translation>Deshecho por ti a las %@</translation>
    </message>
    <message>
        <source>Void reason</source>
        <translation>Motivo de anulación</translation>
    </message>
    <message>
        <source>Voided %@</source>
        <translation>Se anuló %@</translation>
    </message>
    <message>
        <source>Workspace name</source>
        <translation>Nombre de la contabilidad</translation>
    </message>
    <message>
        <source>You asked</source>
        <translation>Tú pediste</translation>
    </message>
    <message>
        <source>and %ld more · Show all</source>
        <translation>y %ld más · Mostrar todo</translation>
    </message>
    <message>
        <source>in the chat</source>
        <translation>en el chat</translation>
    </message>
    <message numerus="yes">
        <source>in the chat · %ld changes</source>
        <translation>
            <numerusform>en el chat · %ld cambio</numerusform>
            <numerusform>en el chat · %ld cambios</numerusform>
        </translation>
    </message>
    <message>
        <source>this record</source>
        <translation>este registro</translation>
    </message>
    <message>
        <source>with its entry</source>
        <translation>con su asiento</translation>
    </message>
    <message>
        <source>Everyone</source>
        <translation>Todos</translation>
    </message>
    <message>
        <source>%@ is already used by another series. Pick another prefix so numbers never clash.</source>
        <translation>%@ ya lo usa otra serie. Elige otro prefijo para que los números nunca coincidan.</translation>
    </message>
    <message numerus="yes">
        <source>%ld documents</source>
        <translation>
            <numerusform>%ld documento</numerusform>
            <numerusform>%ld documentos</numerusform>
        </translation>
    </message>
    <message>
        <source>A rate entered for a date replaces any rate for that currency on the same day. Removing a rate doesn’t change entries already recorded with it.</source>
        <translation>Un tipo introducido para una fecha sustituye a cualquier tipo de esa moneda en el mismo día. Quitar un tipo no cambia los asientos ya registrados con él.</translation>
    </message>
    <message>
        <source>Add %@ rate</source>
        <translation>Añadir tipo del %@</translation>
    </message>
    <message>
        <source>Add a rate so amounts in %@ can be shown in %@.</source>
        <translation>Añade un tipo para que los importes en %@ puedan mostrarse en %@.</translation>
    </message>
    <message>
        <source>Add rate</source>
        <translation>Añadir tipo</translation>
    </message>
    <message>
        <source>Adds the year, e.g. INV-2027-0001, and restarts at 1 every year.</source>
        <translation>Añade el año, p. ej. INV-2027-0001, y vuelve a empezar en 1 cada año.</translation>
    </message>
    <message>
        <source>Closing the books</source>
        <translation>Cierre de los libros</translation>
    </message>
    <message>
        <source>Couldn’t remove the rate</source>
        <translation>No se pudo quitar el tipo</translation>
    </message>
    <message>
        <source>Couldn’t save the rate</source>
        <translation>No se pudo guardar el tipo</translation>
    </message>
    <message>
        <source>Currencies in use</source>
        <translation>Monedas en uso</translation>
    </message>
    <message>
        <source>Drafts have no number: an invoice or credit note gets the next number when it’s issued, so deleting a draft never leaves a gap. Quotes are numbered when they’re made, because they’re sent as drafts.</source>
        <translation>Los borradores no tienen número: una factura o nota de crédito recibe el siguiente número al emitirse, así que borrar un borrador nunca deja un hueco. Los presupuestos se numeran al crearse, porque se envían como borradores.</translation>
    </message>
    <message>
        <source>Enter a rate above zero.</source>
        <translation>Introduce un tipo mayor que cero.</translation>
    </message>
    <message>
        <source>Enter a whole number, %ld or higher.</source>
        <translation>Introduce un número entero, %ld o mayor.</translation>
    </message>
    <message>
        <source>Entries already recorded keep their own rate. Reports and revaluations on that day use the rate before it, if there is one.</source>
        <translation>Los asientos ya registrados conservan su propio tipo. Los informes y revaluaciones de ese día usan el tipo anterior, si lo hay.</translation>
    </message>
    <message>
        <source>Every account, invoice and bill can use any currency below. Reports, budgets and goals are shown in your reporting currency.</source>
        <translation>Cada cuenta, factura y factura de proveedor puede usar cualquier moneda de abajo. Los informes, presupuestos y objetivos se muestran en tu moneda de informes.</translation>
    </message>
    <message>
        <source>Give it a prefix, like INV-.</source>
        <translation>Ponle un prefijo, como INV-.</translation>
    </message>
    <message>
        <source>How new invoices, bills and journal entries are numbered. Numbers never repeat, which tax offices in most countries require.</source>
        <translation>Cómo se numeran las nuevas facturas, facturas de proveedor y asientos. Los números nunca se repiten, como exige Hacienda en la mayoría de países.</translation>
    </message>
    <message>
        <source>Last %@</source>
        <translation>Último %@</translation>
    </message>
    <message>
        <source>Locks a finished period so nothing on or before the date can change. Reopen it to fix something.</source>
        <translation>Bloquea un periodo terminado para que nada en esa fecha o antes pueda cambiar. Reábrelo para corregir algo.</translation>
    </message>
    <message>
        <source>Month-end revaluation and reports use the %@ rate (%@) until you add one. Rates come from you; Kelvo never fetches them.</source>
        <translation>La revaluación de fin de mes y los informes usan el tipo del %@ (%@) hasta que añadas uno. Los tipos los pones tú; Kelvo nunca los descarga.</translation>
    </message>
    <message>
        <source>No %@ rate for %@ yet</source>
        <translation>Aún no hay tipo de %@ para el %@</translation>
    </message>
    <message>
        <source>No rate yet</source>
        <translation>Aún sin tipo</translation>
    </message>
    <message>
        <source>Numbers only move forward. The lowest it takes is %ld.</source>
        <translation>Los números solo avanzan. El mínimo que acepta es %ld.</translation>
    </message>
    <message>
        <source>Pick a currency other than %@.</source>
        <translation>Elige una moneda distinta de %@.</translation>
    </message>
    <message>
        <source>Rate history</source>
        <translation>Historial de tipos</translation>
    </message>
    <message>
        <source>Remove the %@ rate for %@?</source>
        <translation>¿Quitar el tipo de %@ del %@?</translation>
    </message>
    <message>
        <source>Remove this rate</source>
        <translation>Quitar este tipo</translation>
    </message>
    <message>
        <source>Reopen the books to change this.</source>
        <translation>Reabre los libros para cambiar esto.</translation>
    </message>
    <message>
        <source>Reporting currency · %@</source>
        <translation>Moneda de informes · %@</translation>
    </message>
    <message>
        <source>Set the day your opening balances are dated. Reports show “—” for anything earlier.</source>
        <translation>Fija el día de tus saldos iniciales. Los informes muestran «—» para todo lo anterior.</translation>
    </message>
    <message>
        <source>Set when the books were created. Rates read as the weaker currency per 1 of the stronger.</source>
        <translation>Se fijó al crear los libros. Los tipos se leen como la moneda más débil por 1 de la más fuerte.</translation>
    </message>
    <message>
        <source>Start again each year</source>
        <translation>Empezar de nuevo cada año</translation>
    </message>
    <message>
        <source>Starts on %@. Until then numbers continue as they are.</source>
        <translation>Empieza el %@. Hasta entonces los números siguen como están.</translation>
    </message>
    <message>
        <source>Stored on this computer only</source>
        <translation>Guardado solo en este ordenador</translation>
    </message>
    <message>
        <source>The next number can only move forward. AI apps use the same series, so an invoice drafted by an agent gets the next number like any other.</source>
        <translation>El siguiente número solo puede avanzar. Las apps de IA usan las mismas series, así que una factura redactada por un agente recibe el siguiente número como cualquier otra.</translation>
    </message>
    <message>
        <source>Type it the other way round</source>
        <translation>Escribirlo al revés</translation>
    </message>
    <message>
        <source>When your year starts, and how far the books are locked.</source>
        <translation>Cuándo empieza tu año y hasta dónde están bloqueados los libros.</translation>
    </message>
    <message>
        <source>Your books start the next day, %@. Reports show “—” for anything earlier.</source>
        <translation>Tus libros empiezan el día siguiente, %@. Los informes muestran «—» para todo lo anterior.</translation>
    </message>
    <message>
        <source>About Kelvo</source>
        <translation>Acerca de Kelvo</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Apariencia</translation>
    </message>
    <message>
        <source>Backup &amp; sharing</source>
        <translation>Copia y uso compartido</translation>
    </message>
    <message>
        <source>Business</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <source>Data &amp; AI</source>
        <translation>Datos e IA</translation>
    </message>
    <message>
        <source>Language &amp; region</source>
        <translation>Idioma y región</translation>
    </message>
    <message>
        <source>Privacy &amp; security</source>
        <translation>Privacidad y seguridad</translation>
    </message>
    <message>
        <source>Digits</source>
        <translation>Dígitos</translation>
    </message>
    <message>
        <source>Next number</source>
        <translation>Siguiente número</translation>
    </message>
    <message>
        <source>Prefix</source>
        <translation>Prefijo</translation>
    </message>
    <message numerus="yes">
        <source>%ld minutes</source>
        <translation>
            <numerusform>%ld minuto</numerusform>
            <numerusform>%ld minutos</numerusform>
        </translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 hora</translation>
    </message>
    <message>
        <source>AI apps</source>
        <translation>Apps de IA</translation>
    </message>
    <message>
        <source>Allowed</source>
        <translation>Permitido</translation>
    </message>
    <message>
        <source>Anyone with this computer could read your books from its disk. Keep your home folder on an encrypted disk.</source>
        <translation>Cualquiera con este ordenador podría leer tus libros desde su disco. Guarda tu carpeta personal en un disco cifrado.</translation>
    </message>
    <message>
        <source>Asks for your login password when Kelvo opens. Nothing new to remember and nothing to lose.</source>
        <translation>Pide tu contraseña de inicio de sesión al abrir Kelvo. Nada nuevo que recordar ni que perder.</translation>
    </message>
    <message>
        <source>Block</source>
        <translation>Bloquear</translation>
    </message>
    <message>
        <source>Coming back always asks first.</source>
        <translation>Al volver siempre se pide primero.</translation>
    </message>
    <message>
        <source>Disk encryption</source>
        <translation>Cifrado del disco</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Activado</translation>
    </message>
    <message>
        <source>Forget: it asks again next time</source>
        <translation>Olvidar: volverá a preguntar la próxima vez</translation>
    </message>
    <message>
        <source>Kelvo can’t check passwords on this computer, so it can’t be locked.</source>
        <translation>Kelvo no puede comprobar contraseñas en este ordenador, así que no se puede bloquear.</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Bloqueo</translation>
    </message>
    <message>
        <source>Lock Kelvo with your login password</source>
        <translation>Bloquear Kelvo con tu contraseña de inicio de sesión</translation>
    </message>
    <message>
        <source>Lock after</source>
        <translation>Bloquear tras</translation>
    </message>
    <message>
        <source>Lock when the computer sleeps or the screen locks</source>
        <translation>Bloquear cuando el ordenador entra en reposo o se bloquea la pantalla</translation>
    </message>
    <message>
        <source>Never while open</source>
        <translation>Nunca mientras esté abierto</translation>
    </message>
    <message>
        <source>New AI apps ask before they connect</source>
        <translation>Las apps de IA nuevas preguntan antes de conectarse</translation>
    </message>
    <message>
        <source>Not allowed</source>
        <translation>No permitido</translation>
    </message>
    <message>
        <source>PDFs can be locked with a password from the Export sheet, or by your agent. Send the password separately.</source>
        <translation>Los PDF se pueden bloquear con contraseña desde la hoja Exportar o mediante tu agente. Envía la contraseña por separado.</translation>
    </message>
    <message>
        <source>Sending</source>
        <translation>Envío</translation>
    </message>
    <message>
        <source>The first time an app connects, Kelvo asks you to allow it, and remembers which program it was. Another program using the same name asks again.</source>
        <translation>La primera vez que una app se conecta, Kelvo te pide permiso y recuerda qué programa era. Otro programa con el mismo nombre vuelve a preguntar.</translation>
    </message>
    <message>
        <source>This computer</source>
        <translation>Este ordenador</translation>
    </message>
    <message>
        <source>When Kelvo hasn’t been used for this long</source>
        <translation>Cuando Kelvo lleva este tiempo sin usarse</translation>
    </message>
    <message>
        <source>Your books are a file on this computer. These keep them private when someone else is at your desk, when your computer is lost, and when an AI app asks to connect.</source>
        <translation>Tus libros son un archivo en este ordenador. Esto los mantiene privados cuando otra persona está en tu mesa, cuando pierdes el ordenador y cuando una app de IA pide conectarse.</translation>
    </message>
    <message>
        <source>Your books, backups and exports are encrypted on disk whenever this computer is off or locked.</source>
        <translation>Tus libros, copias y exportaciones están cifrados en el disco siempre que este ordenador está apagado o bloqueado.</translation>
    </message>
    <message>
        <source>A setup to review or changes to approve, when Kelvo isn’t in front</source>
        <translation>Una configuración que revisar o cambios que aprobar, cuando Kelvo no está delante</translation>
    </message>
    <message>
        <source>Agent changes to review</source>
        <translation>Cambios del agente por revisar</translation>
    </message>
    <message>
        <source>Agent waiting for you</source>
        <translation>Un agente te espera</translation>
    </message>
    <message>
        <source>Bills to pay</source>
        <translation>Facturas de proveedores por pagar</translation>
    </message>
    <message>
        <source>Changes an agent made while Kelvo isn’t in front</source>
        <translation>Cambios que hizo un agente mientras Kelvo no estaba delante</translation>
    </message>
    <message>
        <source>Close last month</source>
        <translation>Cerrar el mes pasado</translation>
    </message>
    <message>
        <source>Day after · overdue</source>
        <translation>Día siguiente · vencida</translation>
    </message>
    <message>
        <source>Days before a bill’s due date, so it’s paid on time</source>
        <translation>Días antes del vencimiento de una factura de proveedor, para pagarla a tiempo</translation>
    </message>
    <message>
        <source>Days before a bond or deposit matures or a coupon is paid, and when a price is a month old</source>
        <translation>Días antes de que venza un bono o depósito o se pague un cupón, y cuando un precio tenga un mes</translation>
    </message>
    <message>
        <source>Days before a quote’s valid-until date, while the customer can still say yes</source>
        <translation>Días antes de que caduque un presupuesto, mientras el cliente aún puede aceptar</translation>
    </message>
    <message>
        <source>Days before filing and paying dates from your tax codes, with what’s owed so far</source>
        <translation>Días antes de las fechas de declaración y pago de tus códigos de impuesto, con lo debido hasta ahora</translation>
    </message>
    <message>
        <source>Days before the due date, to send the customer a reminder, and the day after if it’s still unpaid</source>
        <translation>Días antes del vencimiento, para recordárselo al cliente, y el día siguiente si sigue sin pagar</translation>
    </message>
    <message>
        <source>Every reminder arrives at this time on its day</source>
        <translation>Cada recordatorio llega a esta hora en su día</translation>
    </message>
    <message>
        <source>If last month isn’t closed yet: reconcile the banks and lock it</source>
        <translation>Si el mes pasado aún no está cerrado: concilia los bancos y bloquéalo</translation>
    </message>
    <message>
        <source>Invoices customers owe</source>
        <translation>Facturas que deben los clientes</translation>
    </message>
    <message>
        <source>Kelvo reminds you before money is due and when an agent is waiting, even when it isn’t in front. One place for every reminder; notifications stay on this computer.</source>
        <translation>Kelvo te avisa antes de que venza un pago y cuando un agente espera, aunque no esté delante. Un solo lugar para cada recordatorio; las notificaciones se quedan en este ordenador.</translation>
    </message>
    <message>
        <source>Money due</source>
        <translation>Pagos pendientes</translation>
    </message>
    <message>
        <source>On the %@</source>
        <translation>El %@</translation>
    </message>
    <message>
        <source>On the day</source>
        <translation>El mismo día</translation>
    </message>
    <message>
        <source>Quotes about to expire</source>
        <translation>Presupuestos a punto de caducar</translation>
    </message>
    <message>
        <source>Ready to make or confirm</source>
        <translation>Listo para crear o confirmar</translation>
    </message>
    <message>
        <source>Remind me at</source>
        <translation>Recordarme a las</translation>
    </message>
    <message>
        <source>Repeating invoices and bills to make, entries waiting as drafts, and items set to remind you: the day before or on the day</source>
        <translation>Facturas y facturas de proveedores periódicas por crear, asientos en borrador y elementos con aviso: el día antes o el mismo día</translation>
    </message>
    <message>
        <source>Tax deadlines</source>
        <translation>Plazos de impuestos</translation>
    </message>
    <message>
        <source>When</source>
        <translation>Cuándo</translation>
    </message>
    <message>
        <source>Your desktop decides whether Kelvo may show notifications. Change that any time in its notification settings.</source>
        <translation>Tu escritorio decide si Kelvo puede mostrar notificaciones. Cámbialo cuando quieras en sus ajustes de notificaciones.</translation>
    </message>
    <message>
        <source>AI replies</source>
        <translation>Respuestas de la IA</translation>
    </message>
    <message>
        <source>App language</source>
        <translation>Idioma de la app</translation>
    </message>
    <message>
        <source>App language · %@</source>
        <translation>Idioma de la app · %@</translation>
    </message>
    <message>
        <source>Calendar and weekly totals</source>
        <translation>Calendario y totales semanales</translation>
    </message>
    <message>
        <source>Chat, report analysis and agent notes are written in</source>
        <translation>Idioma del chat, el análisis de informes y las notas del agente</translation>
    </message>
    <message>
        <source>Currently %@</source>
        <translation>Ahora %@</translation>
    </message>
    <message>
        <source>Formats &amp; documents</source>
        <translation>Formatos y documentos</translation>
    </message>
    <message>
        <source>How amounts are written</source>
        <translation>Cómo se escriben los importes</translation>
    </message>
    <message>
        <source>Invoice &amp; document language</source>
        <translation>Idioma de facturas y documentos</translation>
    </message>
    <message>
        <source>Language only changes the app for you. Your books, amounts and reports stay the same.</source>
        <translation>El idioma solo cambia la app para ti. Tus libros, importes e informes siguen igual.</translation>
    </message>
    <message>
        <source>New invoices use the contact’s language, else this</source>
        <translation>Las facturas nuevas usan el idioma del contacto; si no, este</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>Números</translation>
    </message>
    <message>
        <source>Same as app</source>
        <translation>Igual que la app</translation>
    </message>
    <message>
        <source>Week starts on</source>
        <translation>La semana empieza el</translation>
    </message>
    <message>
        <source>Accent colour</source>
        <translation>Color de acento</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Brown</source>
        <translation>Marrón</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Cian</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Oscuro</translation>
    </message>
    <message>
        <source>Graphite</source>
        <translation>Grafito</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>How Kelvo looks on this computer. Your books and exports aren’t affected.</source>
        <translation>Cómo se ve Kelvo en este ordenador. Tus libros y exportaciones no cambian.</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Claro</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Lima</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Naranja</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>Rosa</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Morado</translation>
    </message>
    <message>
        <source>The main button, what’s selected, switches and focus.</source>
        <translation>El botón principal, lo seleccionado, los interruptores y el foco.</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Amarillo</translation>
    </message>
    <message>
        <source>AI agents run on your computer and see your books only through the access you allow in Settings → AI agents.</source>
        <translation>Los agentes de IA se ejecutan en tu ordenador y solo ven tus libros con el acceso que permitas en Ajustes → Agentes de IA.</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Buscar actualizaciones</translation>
    </message>
    <message>
        <source>Check for updates automatically</source>
        <translation>Buscar actualizaciones automáticamente</translation>
    </message>
    <message>
        <source>Contact support</source>
        <translation>Contactar con soporte</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Descargar</translation>
    </message>
    <message>
        <source>Download it from the page that opens and install it as you installed Kelvo. Your books aren’t touched.</source>
        <translation>Descárgalo desde la página que se abre e instálalo como instalaste Kelvo. Tus libros no se tocan.</translation>
    </message>
    <message>
        <source>Once a day. Kelvo only reads the version number; nothing about your books is sent.</source>
        <translation>Una vez al día. Kelvo solo lee el número de versión; no se envía nada de tus libros.</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>Privacidad</translation>
    </message>
    <message>
        <source>Released %@</source>
        <translation>Publicada el %@</translation>
    </message>
    <message>
        <source>Settings gather the business, currencies, fiscal year, numbering, language, privacy, notifications and appearance in one place</source>
        <translation>Los ajustes reúnen la empresa, las monedas, el ejercicio, la numeración, el idioma, la privacidad, las notificaciones y la apariencia en un solo lugar</translation>
    </message>
    <message>
        <source>Tax figures are worked out from what you record. They aren’t tax advice.</source>
        <translation>Las cifras de impuestos se calculan a partir de lo que registras. No son asesoramiento fiscal.</translation>
    </message>
    <message>
        <source>The app lock and its idle time are set under Privacy &amp; security</source>
        <translation>El bloqueo de la app y su tiempo de espera se ajustan en Privacidad y seguridad</translation>
    </message>
    <message>
        <source>This build doesn’t check for updates</source>
        <translation>Esta versión no busca actualizaciones</translation>
    </message>
    <message>
        <source>Version %@ (%@)</source>
        <translation>Versión %@ (%@)</translation>
    </message>
    <message>
        <source>Version, updates and what’s new.</source>
        <translation>Versión, actualizaciones y novedades.</translation>
    </message>
    <message>
        <source>What’s new in %@</source>
        <translation>Novedades de %@</translation>
    </message>
    <message>
        <source>You have %@</source>
        <translation>Tienes la %@</translation>
    </message>
    <message>
        <source>Your books are a file on this computer. Kelvo has no account and no server, and sends nothing about them anywhere.</source>
        <translation>Tus libros son un archivo en este ordenador. Kelvo no tiene cuenta ni servidor y no envía nada sobre ellos a ninguna parte.</translation>
    </message>
    <message>
        <source>You’re up to date</source>
        <translation>Tienes la última versión</translation>
    </message>
    <message>
        <source>Agent replies are written in</source>
        <translation>Las respuestas del agente se escriben en</translation>
    </message>
    <message>
        <source>Always, whatever you choose: agents can’t change closed periods, they void or reverse posted entries instead of deleting them, and they never move money. Kelvo isn’t connected to any bank.</source>
        <translation>Siempre, elijas lo que elijas: los agentes no pueden cambiar periodos cerrados, anulan o revierten asientos contabilizados en lugar de borrarlos y nunca mueven dinero. Kelvo no está conectado a ningún banco.</translation>
    </message>
    <message>
        <source>Applies to every app with full access, and to the chat in Kelvo whichever model runs it. Read-only apps can look but not change anything.</source>
        <translation>Se aplica a toda app con acceso total y al chat de Kelvo, sea cual sea el modelo. Las apps de solo lectura pueden mirar pero no cambiar nada.</translation>
    </message>
    <message>
        <source>Apps &amp; permissions</source>
        <translation>Apps y permisos</translation>
    </message>
    <message>
        <source>Ask first</source>
        <translation>Preguntar antes</translation>
    </message>
    <message>
        <source>Chat with your books inside Kelvo, or connect your own AI app. Every change an AI makes is marked with an AI badge and can be undone in Activity.</source>
        <translation>Chatea con tus libros dentro de Kelvo o conecta tu propia app de IA. Cada cambio que hace una IA lleva una insignia de IA y se puede deshacer en Actividad.</translation>
    </message>
    <message>
        <source>Connected apps</source>
        <translation>Apps conectadas</translation>
    </message>
    <message>
        <source>Connected · last used %@</source>
        <translation>Conectada · último uso %@</translation>
    </message>
    <message>
        <source>Full access</source>
        <translation>Acceso total</translation>
    </message>
    <message>
        <source>No app has connected yet. Connect one with the set-up of its MCP servers, then ask it something about your books.</source>
        <translation>Aún no se ha conectado ninguna app. Conecta una desde la configuración de sus servidores MCP y pregúntale algo sobre tus libros.</translation>
    </message>
    <message>
        <source>Read only</source>
        <translation>Solo lectura</translation>
    </message>
    <message>
        <source>Set in Language &amp; region</source>
        <translation>Se ajusta en Idioma y región</translation>
    </message>
    <message>
        <source>What agents see, and how they answer.</source>
        <translation>Lo que ven los agentes y cómo responden.</translation>
    </message>
    <message>
        <source>What full access allows</source>
        <translation>Qué permite el acceso total</translation>
    </message>
    <message>
        <source>Automatic backups</source>
        <translation>Copias automáticas</translation>
    </message>
    <message>
        <source>Backed up just now</source>
        <translation>Copia hecha ahora mismo</translation>
    </message>
    <message>
        <source>Branded PDF: cover, commentary and the main reports</source>
        <translation>PDF con tu marca: portada, comentario y los informes principales</translation>
    </message>
    <message>
        <source>CSV of every line, for spreadsheets or another accounting app</source>
        <translation>CSV de cada línea, para hojas de cálculo u otra app de contabilidad</translation>
    </message>
    <message>
        <source>Couldn’t restore</source>
        <translation>No se pudo restaurar</translation>
    </message>
    <message>
        <source>Everything: accounts, entries, settings and history. Importing merges by ID, so nothing is duplicated.</source>
        <translation>Todo: cuentas, asientos, ajustes e historial. Al importar se combina por ID, así que nada se duplica.</translation>
    </message>
    <message>
        <source>Export data</source>
        <translation>Exportar datos</translation>
    </message>
    <message>
        <source>Import &amp; merge…</source>
        <translation>Importar y combinar…</translation>
    </message>
    <message>
        <source>Month-end pack</source>
        <translation>Paquete de fin de mes</translation>
    </message>
    <message>
        <source>One a day, in “%@”. The newest 30 are kept.</source>
        <translation>Una al día, en «%@». Se guardan las 30 más recientes.</translation>
    </message>
    <message>
        <source>Restore from a backup</source>
        <translation>Restaurar desde una copia</translation>
    </message>
    <message>
        <source>Restore this backup?</source>
        <translation>¿Restaurar esta copia?</translation>
    </message>
    <message>
        <source>Restore…</source>
        <translation>Restaurar…</translation>
    </message>
    <message>
        <source>Restoring replaces your books with the backup, as one change you can undo in Activity. Today’s books are backed up first.</source>
        <translation>Restaurar sustituye tus libros por la copia, como un solo cambio que puedes deshacer en Actividad. Antes se hace una copia de los libros de hoy.</translation>
    </message>
    <message>
        <source>These books aren’t saved to disk.</source>
        <translation>Estos libros no están guardados en disco.</translation>
    </message>
    <message>
        <source>Workspace file · .%@</source>
        <translation>Archivo del espacio de trabajo · .%@</translation>
    </message>
    <message>
        <source>Your books live only on this computer. To share with your accountant or a partner, export a file. They import it into their own copy of the app.</source>
        <translation>Tus libros solo están en este ordenador. Para compartirlos con tu gestor o un socio, exporta un archivo. Lo importan en su propia copia de la app.</translation>
    </message>
    <message>
        <source>Your books will be replaced with this backup. You can undo it in Activity.</source>
        <translation>Tus libros se sustituirán por esta copia. Puedes deshacerlo en Actividad.</translation>
    </message>
    <message>
        <source>%@ Setup files</source>
        <translation>Archivos de configuración de %@</translation>
    </message>
    <message>
        <source>%@ asked you something</source>
        <translation>%@ te ha preguntado algo</translation>
    </message>
    <message>
        <source>%@ connected · setup changes wait for your approval</source>
        <translation>%@ conectado · los cambios de configuración esperan tu aprobación</translation>
    </message>
    <message>
        <source>%@ is set up. %@ did most of it; you approved it.</source>
        <translation>%@ está configurado. %@ hizo la mayor parte; tú lo aprobaste.</translation>
    </message>
    <message>
        <source>%@ is set up. Everything from here is ordinary bookkeeping.</source>
        <translation>%@ está configurado. A partir de aquí, todo es contabilidad normal.</translation>
    </message>
    <message>
        <source>%@ is working on your books</source>
        <translation>%@ está trabajando en tus libros</translation>
    </message>
    <message>
        <source>%@ may be waiting for your answer</source>
        <translation>%@ puede estar esperando tu respuesta</translation>
    </message>
    <message>
        <source>%@, books start %@</source>
        <translation>%@, los libros empiezan el %@</translation>
    </message>
    <message numerus="yes">
        <source>%ld accounts · optional review: rename, add or archive any to match your business.</source>
        <translation>
            <numerusform>%ld cuenta · revisión opcional: renombra, añade o archiva las que quieras para ajustarlas a tu negocio.</numerusform>
            <numerusform>%ld cuentas · revisión opcional: renombra, añade o archiva las que quieras para ajustarlas a tu negocio.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 · It reads</source>
        <translation>1 · Lee</translation>
    </message>
    <message>
        <source>2 · It asks</source>
        <translation>2 · Pregunta</translation>
    </message>
    <message>
        <source>3 · You approve</source>
        <translation>3 · Tú apruebas</translation>
    </message>
    <message>
        <source>A new business: nothing to bring over. The first entry is the first day.</source>
        <translation>Un negocio nuevo: nada que traer. El primer asiento es el primer día.</translation>
    </message>
    <message>
        <source>Add business details</source>
        <translation>Añadir datos del negocio</translation>
    </message>
    <message>
        <source>Add my recurring items: rent, payroll, subscriptions and retainers. Ask me what repeats and how often.</source>
        <translation>Añade mis partidas recurrentes: alquiler, nóminas, suscripciones e igualas. Pregúntame qué se repite y con qué frecuencia.</translation>
    </message>
    <message>
        <source>Add recurring item</source>
        <translation>Añadir partida recurrente</translation>
    </message>
    <message>
        <source>Almost there</source>
        <translation>Casi listo</translation>
    </message>
    <message>
        <source>Answer in the chat and it carries on.</source>
        <translation>Responde en el chat y seguirá.</translation>
    </message>
    <message>
        <source>Ask %@</source>
        <translation>Preguntar a %@</translation>
    </message>
    <message>
        <source>Ask %@ to finish it</source>
        <translation>Pedir a %@ que lo termine</translation>
    </message>
    <message>
        <source>Ask me about anything you can’t tell from them, then send everything in one propose_setup: accounts, opening balances, contacts, tax codes and business details.</source>
        <translation>Pregúntame lo que no puedas deducir de ellos y luego envíalo todo en un solo propose_setup: cuentas, saldos iniciales, contactos, códigos de impuesto y datos del negocio.</translation>
    </message>
    <message>
        <source>Ask me for my last balance sheet, bank statements or old chart of accounts.</source>
        <translation>Pídeme mi último balance de situación, los extractos bancarios o el plan de cuentas antiguo.</translation>
    </message>
    <message>
        <source>Balances, accounts, contacts and tax from your files.</source>
        <translation>Saldos, cuentas, contactos e impuestos de tus archivos.</translation>
    </message>
    <message>
        <source>Bank and card accounts</source>
        <translation>Cuentas bancarias y de tarjeta</translation>
    </message>
    <message>
        <source>By %@ [month]</source>
        <translation>Para %@</translation>
    </message>
    <message>
        <source>By %@</source>
        <translation>Por %@</translation>
    </message>
    <message>
        <source>CSV, Excel or PDF from your bank</source>
        <translation>CSV, Excel o PDF de tu banco</translation>
    </message>
    <message>
        <source>Call get_setup first.</source>
        <translation>Llama primero a get_setup.</translation>
    </message>
    <message>
        <source>Cash, revenue or runway</source>
        <translation>Efectivo, ingresos o autonomía</translation>
    </message>
    <message>
        <source>Check what’s left</source>
        <translation>Revisa lo que falta</translation>
    </message>
    <message>
        <source>Checked against the books before it reached you</source>
        <translation>Comprobado con los libros antes de llegarte</translation>
    </message>
    <message>
        <source>Choose files…</source>
        <translation>Elegir archivos…</translation>
    </message>
    <message>
        <source>Choose the files your agent should read: balance sheet, statements, chart of accounts</source>
        <translation>Elige los archivos que debe leer tu agente: balance de situación, extractos, plan de cuentas</translation>
    </message>
    <message>
        <source>Command and arguments (stdio):</source>
        <translation>Comando y argumentos (stdio):</translation>
    </message>
    <message>
        <source>Connect your agent</source>
        <translation>Conecta tu agente</translation>
    </message>
    <message>
        <source>Connect your agent once, hand it your old balance sheet, bank statements or chart of accounts, and it does the rest. It asks you when something needs your say, and you approve what it changes.</source>
        <translation>Conecta tu agente una vez, dale tu balance de situación anterior, los extractos bancarios o el plan de cuentas, y hará el resto. Te pregunta cuando algo necesita tu opinión y tú apruebas lo que cambia.</translation>
    </message>
    <message>
        <source>Copied: paste it in %@</source>
        <translation>Copiado: pégalo en %@</translation>
    </message>
    <message>
        <source>Copy for %@</source>
        <translation>Copiar para %@</translation>
    </message>
    <message>
        <source>Couldn’t add the files</source>
        <translation>No se pudieron añadir los archivos</translation>
    </message>
    <message>
        <source>Drop files here, or choose them</source>
        <translation>Suelta los archivos aquí o elígelos</translation>
    </message>
    <message>
        <source>Drop last year’s balance sheet, bank statements, an old chart of accounts or a client list. Your agent reads them, asks you about anything it can’t tell, and sends the whole setup for you to approve.</source>
        <translation>Suelta el balance de situación del año pasado, los extractos bancarios, un plan de cuentas antiguo o una lista de clientes. Tu agente los lee, te pregunta lo que no pueda deducir y envía toda la configuración para que la apruebes.</translation>
    </message>
    <message>
        <source>Enter opening balances</source>
        <translation>Introducir saldos iniciales</translation>
    </message>
    <message>
        <source>Every transaction since the business began is in the books.</source>
        <translation>Cada operación desde que empezó el negocio está en los libros.</translation>
    </message>
    <message numerus="yes">
        <source>Every transaction since the business began is in the books: %ld entries from %@.</source>
        <translation>
            <numerusform>Cada operación desde que empezó el negocio está en los libros: %ld asiento desde el %@.</numerusform>
            <numerusform>Cada operación desde que empezó el negocio está en los libros: %ld asientos desde el %@.</numerusform>
        </translation>
    </message>
    <message>
        <source>Excel, PDF, CSV or images · copied to “%@” next to your books</source>
        <translation>Excel, PDF, CSV o imágenes · se copian en «%@» junto a tus libros</translation>
    </message>
    <message>
        <source>Fill in my business details: legal name, address and tax ID. Ask me for anything you don’t know.</source>
        <translation>Completa los datos de mi negocio: razón social, dirección y NIF. Pregúntame lo que no sepas.</translation>
    </message>
    <message>
        <source>Full history brought in</source>
        <translation>Historial completo incorporado</translation>
    </message>
    <message>
        <source>Go straight to the checklist</source>
        <translation>Ir directamente a la lista</translation>
    </message>
    <message>
        <source>Go to Overview</source>
        <translation>Ir a Resumen</translation>
    </message>
    <message>
        <source>Hand it your files</source>
        <translation>Entrégale tus archivos</translation>
    </message>
    <message>
        <source>Hand your agent what you have</source>
        <translation>Dale a tu agente lo que tengas</translation>
    </message>
    <message>
        <source>Help me enter opening balances as of %@. Ask me for each bank, card and loan balance, or read my last balance sheet, then send them in propose_setup.</source>
        <translation>Ayúdame a introducir los saldos iniciales al %@. Pregúntame el saldo de cada banco, tarjeta y préstamo, o lee mi último balance de situación, y envíalos en propose_setup.</translation>
    </message>
    <message>
        <source>How your books begin: pick the one that’s true for you.</source>
        <translation>Cómo empiezan tus libros: elige lo que se ajuste a ti.</translation>
    </message>
    <message>
        <source>It works in the chat on the right. Answer its questions there; this page shows what’s done. Nothing changes until you approve.</source>
        <translation>Trabaja en el chat de la derecha. Responde allí a sus preguntas; esta página muestra lo hecho. Nada cambia hasta que lo apruebes.</translation>
    </message>
    <message>
        <source>Items: %ld</source>
        <translation>Partidas: %ld</translation>
    </message>
    <message>
        <source>Its progress shows here as it works.</source>
        <translation>Su progreso aparece aquí mientras trabaja.</translation>
    </message>
    <message>
        <source>Last heard from %@ %@</source>
        <translation>Última noticia de %@: %@</translation>
    </message>
    <message>
        <source>Left out: %@ (moved or deleted).</source>
        <translation>Omitido: %@ (movido o eliminado).</translation>
    </message>
    <message>
        <source>Let your AI agent set up your books</source>
        <translation>Deja que tu agente de IA configure tus libros</translation>
    </message>
    <message>
        <source>Locate…</source>
        <translation>Localizar…</translation>
    </message>
    <message>
        <source>Logo, legal name, address and tax ID. Shown on every invoice and report.</source>
        <translation>Logotipo, razón social, dirección y NIF. Aparecen en cada factura e informe.</translation>
    </message>
    <message>
        <source>Look it over, then apply it, or discard it and ask for another.</source>
        <translation>Revísala y aplícala, o descártala y pide otra.</translation>
    </message>
    <message>
        <source>Look it over, then apply it. If it isn’t right, discard it and ask your agent for another.</source>
        <translation>Revísala y aplícala. Si no es correcta, descártala y pide otra a tu agente.</translation>
    </message>
    <message>
        <source>Mark as reviewed</source>
        <translation>Marcar como revisado</translation>
    </message>
    <message>
        <source>Moved or deleted</source>
        <translation>Movido o eliminado</translation>
    </message>
    <message>
        <source>No agent installed, or rather do it yourself?</source>
        <translation>¿No tienes un agente instalado o prefieres hacerlo tú?</translation>
    </message>
    <message>
        <source>No tax to collect</source>
        <translation>No cobro impuestos</translation>
    </message>
    <message>
        <source>Not heard from yet</source>
        <translation>Aún sin noticias</translation>
    </message>
    <message>
        <source>Not needed</source>
        <translation>No es necesario</translation>
    </message>
    <message>
        <source>Not needed · %@</source>
        <translation>No es necesario · %@</translation>
    </message>
    <message>
        <source>Not ready yet?</source>
        <translation>¿Aún no estás listo?</translation>
    </message>
    <message>
        <source>Nothing new for a minute. Check its window; it may have asked you something.</source>
        <translation>Nada nuevo desde hace un minuto. Mira su ventana; puede que te haya preguntado algo.</translation>
    </message>
    <message>
        <source>One setup to review before anything changes.</source>
        <translation>Una configuración para revisar antes de que cambie nada.</translation>
    </message>
    <message>
        <source>Only what it can’t tell, in its own chat.</source>
        <translation>Solo lo que no puede deducir, en su propio chat.</translation>
    </message>
    <message>
        <source>Open chart of accounts</source>
        <translation>Abrir plan de cuentas</translation>
    </message>
    <message>
        <source>Open it and say hi. When it connects, Kelvo asks you to allow it, and this step ticks itself.</source>
        <translation>Ábrelo y salúdalo. Cuando se conecte, Kelvo te pedirá permiso y este paso se marcará solo.</translation>
    </message>
    <message>
        <source>Opening balances on %@</source>
        <translation>Saldos iniciales al %@</translation>
    </message>
    <message>
        <source>Opening balances on a date</source>
        <translation>Saldos iniciales a una fecha</translation>
    </message>
    <message>
        <source>Or ask your agent to</source>
        <translation>O pídeselo a tu agente</translation>
    </message>
    <message>
        <source>Paste this in a terminal once:</source>
        <translation>Pega esto una vez en un terminal:</translation>
    </message>
    <message>
        <source>Post short progress lines and mark steps that don’t apply with update_setup.</source>
        <translation>Publica líneas breves de progreso y marca los pasos que no apliquen con update_setup.</translation>
    </message>
    <message>
        <source>Put back on the list</source>
        <translation>Volver a la lista</translation>
    </message>
    <message>
        <source>Read %@ in %@.</source>
        <translation>Lee %@ en %@.</translation>
    </message>
    <message numerus="yes">
        <source>Read the %ld files in %@: %@.</source>
        <translation>
            <numerusform>Lee el archivo de %2$@: %3$@.</numerusform>
            <numerusform>Lee los %ld archivos de %@: %@.</numerusform>
        </translation>
    </message>
    <message>
        <source>Recurring items</source>
        <translation>Partidas recurrentes</translation>
    </message>
    <message>
        <source>Remove from the list</source>
        <translation>Quitar de la lista</translation>
    </message>
    <message>
        <source>Rent, payroll, subscriptions and retainers. They fill your calendar and forecast, and become drafts when due.</source>
        <translation>Alquiler, nóminas, suscripciones e igualas. Llenan tu calendario y tu previsión, y se convierten en borradores al vencer.</translation>
    </message>
    <message>
        <source>Reply →</source>
        <translation>Responder →</translation>
    </message>
    <message>
        <source>Review and apply…</source>
        <translation>Revisar y aplicar…</translation>
    </message>
    <message>
        <source>Sales tax, VAT or withholding rates you use. Your agent can suggest them for your country.</source>
        <translation>Tipos de impuesto sobre ventas, IVA o retención que usas. Tu agente puede sugerirlos para tu país.</translation>
    </message>
    <message>
        <source>Send in the built-in chat</source>
        <translation>Enviar en el chat integrado</translation>
    </message>
    <message>
        <source>Send your first invoice</source>
        <translation>Envía tu primera factura</translation>
    </message>
    <message>
        <source>Set up by hand</source>
        <translation>Configurar a mano</translation>
    </message>
    <message>
        <source>Set up my Kelvo books “%@” (%@).</source>
        <translation>Configura mis libros de Kelvo «%@» (%@).</translation>
    </message>
    <message>
        <source>Set your first goal</source>
        <translation>Fija tu primer objetivo</translation>
    </message>
    <message>
        <source>Settings → Developer → Edit Config, add this to “mcpServers”, then restart Claude:</source>
        <translation>Ajustes → Desarrollador → Editar configuración, añade esto a «mcpServers» y reinicia Claude:</translation>
    </message>
    <message>
        <source>Skip for now · this stays on Overview until it’s done</source>
        <translation>Omitir por ahora · seguirá en Resumen hasta que esté hecho</translation>
    </message>
    <message>
        <source>Start in the chat</source>
        <translation>Empezar en el chat</translation>
    </message>
    <message>
        <source>Start over</source>
        <translation>Empezar de nuevo</translation>
    </message>
    <message>
        <source>Start over?</source>
        <translation>¿Empezar de nuevo?</translation>
    </message>
    <message>
        <source>Starting from zero</source>
        <translation>Empezar desde cero</translation>
    </message>
    <message>
        <source>Starting point</source>
        <translation>Punto de partida</translation>
    </message>
    <message>
        <source>Stuck on one?</source>
        <translation>¿Te atascas con alguno?</translation>
    </message>
    <message>
        <source>Suggest the sales tax, VAT and withholding codes a business like mine needs. Ask me which country I’m in first, then list each code with its rate for me to confirm.</source>
        <translation>Sugiere los códigos de impuesto sobre ventas, IVA y retención que necesita un negocio como el mío. Pregúntame primero en qué país estoy y luego enumera cada código con su tipo para que lo confirme.</translation>
    </message>
    <message>
        <source>Suggested</source>
        <translation>Sugerido</translation>
    </message>
    <message>
        <source>The built-in chat is ready · setup changes wait for your approval</source>
        <translation>El chat integrado está listo · los cambios de configuración esperan tu aprobación</translation>
    </message>
    <message>
        <source>The setup run stops and its progress here is cleared. Your files stay, and you go back to handing them over.</source>
        <translation>La configuración se detiene y su progreso aquí se borra. Tus archivos se quedan y vuelves a entregarlos.</translation>
    </message>
    <message>
        <source>These are right</source>
        <translation>Son correctas</translation>
    </message>
    <message>
        <source>These tick themselves as the books fill in, whoever does them; mark anything that doesn’t apply to you as not needed.</source>
        <translation>Se marcan solos a medida que se llenan los libros, lo haga quien lo haga; marca como no necesario lo que no se aplique a ti.</translation>
    </message>
    <message>
        <source>These tick themselves as the books fill in; mark anything that doesn’t apply to you as not needed.</source>
        <translation>Se marcan solos a medida que se llenan los libros; marca como no necesario lo que no se aplique a ti.</translation>
    </message>
    <message>
        <source>This is right</source>
        <translation>Es correcto</translation>
    </message>
    <message>
        <source>To do</source>
        <translation>Pendiente</translation>
    </message>
    <message>
        <source>Use another agent</source>
        <translation>Usar otro agente</translation>
    </message>
    <message>
        <source>Use the built-in chat</source>
        <translation>Usar el chat integrado</translation>
    </message>
    <message>
        <source>Waiting for %@ to start</source>
        <translation>Esperando a que %@ empiece</translation>
    </message>
    <message>
        <source>Waiting for %@…</source>
        <translation>Esperando a %@…</translation>
    </message>
    <message>
        <source>Welcome to %@’s books</source>
        <translation>Bienvenido a los libros de %@</translation>
    </message>
    <message>
        <source>What each account held the day before the books start. For books moving over from another system or a spreadsheet.</source>
        <translation>Lo que tenía cada cuenta el día antes de empezar los libros. Para libros que vienen de otro sistema o de una hoja de cálculo.</translation>
    </message>
    <message>
        <source>What the chat will ask your agent</source>
        <translation>Lo que el chat pedirá a tu agente</translation>
    </message>
    <message>
        <source>What to tell %@</source>
        <translation>Qué decirle a %@</translation>
    </message>
    <message>
        <source>What your books still need</source>
        <translation>Lo que aún necesitan tus libros</translation>
    </message>
    <message>
        <source>When it needs something only you know, it asks in its own window: answer there and it carries on. Nothing changes here until you approve.</source>
        <translation>Cuando necesite algo que solo tú sabes, preguntará en su propia ventana: responde allí y seguirá. Aquí no cambia nada hasta que lo apruebes.</translation>
    </message>
    <message>
        <source>Where is %@ now?</source>
        <translation>¿Dónde está %@ ahora?</translation>
    </message>
    <message>
        <source>Which AI app do you use?</source>
        <translation>¿Qué app de IA usas?</translation>
    </message>
    <message>
        <source>With your %@ sign-in</source>
        <translation>Con tu sesión de %@</translation>
    </message>
    <message>
        <source>You can leave this screen: the bell tells you when the setup is ready to review.</source>
        <translation>Puedes salir de esta pantalla: la campana te avisará cuando la configuración esté lista para revisar.</translation>
    </message>
    <message>
        <source>Your bank, cash and card accounts. Rename the starter ones or add more; one account can hold several currencies.</source>
        <translation>Tus cuentas bancarias, de efectivo y de tarjeta. Renombra las iniciales o añade más; una cuenta puede tener varias monedas.</translation>
    </message>
    <message>
        <source>Your books are ready</source>
        <translation>Tus libros están listos</translation>
    </message>
    <message>
        <source>Your setup is ready to review</source>
        <translation>Tu configuración está lista para revisar</translation>
    </message>
    <message>
        <source>just now</source>
        <translation>justo ahora</translation>
    </message>
    <message>
        <source>your agent</source>
        <translation>tu agente</translation>
    </message>
    <message>
        <source>Other MCP app</source>
        <translation>Otra app MCP</translation>
    </message>
    <message>
        <source>AI agents read these pages too</source>
        <translation>Los agentes de IA también leen estas páginas</translation>
    </message>
    <message>
        <source>All topics</source>
        <translation>Todos los temas</translation>
    </message>
    <message>
        <source>Contact us</source>
        <translation>Contáctanos</translation>
    </message>
    <message>
        <source>Email support</source>
        <translation>Escribir a soporte</translation>
    </message>
    <message>
        <source>Questions, or something not working? Write to %@ and we’ll answer within a day.</source>
        <translation>¿Tienes preguntas o algo no funciona? Escribe a %@ y te responderemos en un día.</translation>
    </message>
    <message>
        <source>Read the agents’ guide</source>
        <translation>Leer la guía de los agentes</translation>
    </message>
    <message>
        <source>Related</source>
        <translation>Relacionado</translation>
    </message>
    <message>
        <source>Search help</source>
        <translation>Buscar en la ayuda</translation>
    </message>
    <message>
        <source>Short guides to every part of Kelvo. The “?” beside each screen’s title opens the one you need.</source>
        <translation>Guías breves de cada parte de Kelvo. El «?» junto al título de cada pantalla abre la que necesitas.</translation>
    </message>
    <message>
        <source>Through the get_help tool, so they follow the same rules you do.</source>
        <translation>A través de la herramienta get_help, así siguen las mismas reglas que tú.</translation>
    </message>
    <message>
        <source>%@ have no entries, so they’re left blank rather than drawn as %@.</source>
        <translation>No hay asientos en %@, así que esos meses se dejan en blanco en lugar de dibujarse como %@.</translation>
    </message>
    <message>
        <source>%@ mo if revenue stopped</source>
        <translation>%@ meses sin ingresos</translation>
    </message>
    <message>
        <source>%@ of %@ · Planner</source>
        <translation>%@ de %@ · Planificador</translation>
    </message>
    <message>
        <source>%@ on cost</source>
        <translation>%@ sobre el coste</translation>
    </message>
    <message>
        <source>%@ pts vs prior %ld mo</source>
        <translation>%@ pts vs. %ld meses previos</translation>
    </message>
    <message>
        <source>%@ to %@</source>
        <translation>%@ a %@</translation>
    </message>
    <message>
        <source>%@ vs prior %ld mo</source>
        <translation>%@ vs. %ld meses previos</translation>
    </message>
    <message>
        <source>%@ · booked revenue</source>
        <translation>%@ · ingresos registrados</translation>
    </message>
    <message>
        <source>%@, billed in %@</source>
        <translation>%@, facturado en %@</translation>
    </message>
    <message numerus="yes">
        <source>%ld mo</source>
        <translation>
            <numerusform>%ld mes</numerusform>
            <numerusform>%ld meses</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld months of books</source>
        <translation>
            <numerusform>%ld mes de libros</numerusform>
            <numerusform>%ld meses de libros</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld recurring items</source>
        <translation>
            <numerusform>%ld elemento recurrente</numerusform>
            <numerusform>%ld elementos recurrentes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld smaller changes</source>
        <translation>
            <numerusform>%ld cambio menor</numerusform>
            <numerusform>%ld cambios menores</numerusform>
        </translation>
    </message>
    <message>
        <source>1 month of books</source>
        <translation>1 mes de libros</translation>
    </message>
    <message>
        <source>100%</source>
        <translation>100 %</translation>
    </message>
    <message>
        <source>12-month figures fill in as you book</source>
        <translation>Las cifras de 12 meses se completan a medida que registra</translation>
    </message>
    <message>
        <source>24 months groups the bars by quarter so each stays readable. Click a quarter to open its months; hover for the figures.</source>
        <translation>Con 24 meses las barras se agrupan por trimestre para que se lean bien. Haz clic en un trimestre para abrir sus meses; pasa el cursor para ver las cifras.</translation>
    </message>
    <message>
        <source>3-month average</source>
        <translation>Promedio de 3 meses</translation>
    </message>
    <message numerus="yes">
        <source>Across %ld bank accounts</source>
        <translation>
            <numerusform>En %ld cuenta bancaria</numerusform>
            <numerusform>En %ld cuentas bancarias</numerusform>
        </translation>
    </message>
    <message>
        <source>Add a bank account</source>
        <translation>Añadir una cuenta bancaria</translation>
    </message>
    <message>
        <source>Add a recurring item</source>
        <translation>Añadir un elemento recurrente</translation>
    </message>
    <message>
        <source>Add retainers or subscriptions in Recurring and this box shows MRR and how much of your costs they cover.</source>
        <translation>Añade igualas o suscripciones en Recurrentes y este cuadro mostrará los ingresos recurrentes mensuales y qué parte de tus costes cubren.</translation>
    </message>
    <message>
        <source>All one-off</source>
        <translation>Todo puntual</translation>
    </message>
    <message>
        <source>All recurring</source>
        <translation>Todo recurrente</translation>
    </message>
    <message>
        <source>Analytics fills in as you book</source>
        <translation>Los análisis se completan a medida que registras</translation>
    </message>
    <message>
        <source>Ask AI why net income moved</source>
        <translation>Preguntar a la IA por qué cambió el beneficio neto</translation>
    </message>
    <message>
        <source>At the 3-month average</source>
        <translation>Al promedio de 3 meses</translation>
    </message>
    <message>
        <source>Back to %@</source>
        <translation>Volver a %@</translation>
    </message>
    <message>
        <source>Book income and expenses</source>
        <translation>Registrar ingresos y gastos</translation>
    </message>
    <message>
        <source>Booked revenue split into recurring items and everything else. Click a month to open it; hover for the figures.</source>
        <translation>Ingresos registrados, divididos en elementos recurrentes y todo lo demás. Haz clic en un mes para abrirlo; pasa el cursor para ver las cifras.</translation>
    </message>
    <message>
        <source>Books start %@</source>
        <translation>Los libros empiezan en %@</translation>
    </message>
    <message>
        <source>Cash &amp; burn</source>
        <translation>Efectivo y consumo</translation>
    </message>
    <message>
        <source>Cash in</source>
        <translation>Entradas</translation>
    </message>
    <message>
        <source>Cash in − cash out</source>
        <translation>Entradas − salidas</translation>
    </message>
    <message>
        <source>Cash in − cash out, %@</source>
        <translation>Entradas − salidas, %@</translation>
    </message>
    <message>
        <source>Cash out</source>
        <translation>Salidas</translation>
    </message>
    <message>
        <source>Cash · %@</source>
        <translation>Efectivo · %@</translation>
    </message>
    <message>
        <source>Cash ÷ %@ monthly spend</source>
        <translation>Efectivo ÷ %@ de gasto mensual</translation>
    </message>
    <message>
        <source>Cash, net cash flow, burn and runway</source>
        <translation>Efectivo, flujo de caja neto, consumo y autonomía</translation>
    </message>
    <message>
        <source>Click to open %@</source>
        <translation>Haz clic para abrir %@</translation>
    </message>
    <message>
        <source>Clients · %@</source>
        <translation>Clientes · %@</translation>
    </message>
    <message>
        <source>Comparisons start with your second month, %@. Until then this card shows %@ on its own.</source>
        <translation>Las comparaciones empiezan con tu segundo mes, %@. Hasta entonces esta tarjeta muestra %@ por sí solo.</translation>
    </message>
    <message>
        <source>Costs</source>
        <translation>Costes</translation>
    </message>
    <message>
        <source>Dividends and interest · %@</source>
        <translation>Dividendos e intereses · %@</translation>
    </message>
    <message>
        <source>Each line opens the transactions behind it.</source>
        <translation>Cada línea abre las transacciones que la forman.</translation>
    </message>
    <message>
        <source>Everything else</source>
        <translation>Todo lo demás</translation>
    </message>
    <message>
        <source>Explain</source>
        <translation>Explicar</translation>
    </message>
    <message>
        <source>Explain what moved net income between %@ and %@: which accounts and contacts changed, and why.</source>
        <translation>Explica qué movió el beneficio neto entre %@ y %@: qué cuentas y contactos cambiaron y por qué.</translation>
    </message>
    <message>
        <source>First month of books</source>
        <translation>Primer mes de los libros</translation>
    </message>
    <message>
        <source>Higher than %@</source>
        <translation>Más alto que en %@</translation>
    </message>
    <message>
        <source>If revenue stopped</source>
        <translation>Si los ingresos se detuvieran</translation>
    </message>
    <message>
        <source>In 1 bank account</source>
        <translation>En 1 cuenta bancaria</translation>
    </message>
    <message>
        <source>Kept out of every figure on this page: they measure the business itself.</source>
        <translation>Fuera de todas las demás cifras de esta página: esas miden el negocio en sí.</translation>
    </message>
    <message>
        <source>Less than %@</source>
        <translation>Menos que en %@</translation>
    </message>
    <message>
        <source>Lost</source>
        <translation>Perdido</translation>
    </message>
    <message>
        <source>Lower than %@</source>
        <translation>Más bajo que en %@</translation>
    </message>
    <message>
        <source>Margin</source>
        <translation>Margen</translation>
    </message>
    <message>
        <source>More than %@</source>
        <translation>Más que en %@</translation>
    </message>
    <message>
        <source>Net cash flow by month</source>
        <translation>Flujo de caja neto por mes</translation>
    </message>
    <message>
        <source>Net cash flow · %@</source>
        <translation>Flujo de caja neto · %@</translation>
    </message>
    <message>
        <source>Net income · %@</source>
        <translation>Beneficio neto · %@</translation>
    </message>
    <message>
        <source>New cost</source>
        <translation>Coste nuevo</translation>
    </message>
    <message>
        <source>No cost of revenue is booked, so gross margin reads 100%. Mark accounts as cost of revenue in</source>
        <translation>No hay coste de ventas registrado, así que el margen bruto es del 100 %. Marca cuentas como coste de ventas en</translation>
    </message>
    <message numerus="yes">
        <source>No full %ld months before to compare</source>
        <translation>
            <numerusform>No hay %ld mes completo antes para comparar</numerusform>
            <numerusform>No hay %ld meses completos antes para comparar</numerusform>
        </translation>
    </message>
    <message>
        <source>No operating costs in %@ or %@.</source>
        <translation>No hay gastos operativos en %@ ni en %@.</translation>
    </message>
    <message>
        <source>No recurring income yet</source>
        <translation>Aún no hay ingresos recurrentes</translation>
    </message>
    <message>
        <source>No retainers or subscriptions</source>
        <translation>Sin igualas ni suscripciones</translation>
    </message>
    <message>
        <source>No revenue in these months.</source>
        <translation>No hay ingresos en estos meses.</translation>
    </message>
    <message>
        <source>No revenue yet</source>
        <translation>Aún no hay ingresos</translation>
    </message>
    <message>
        <source>No spending yet</source>
        <translation>Aún no hay gastos</translation>
    </message>
    <message>
        <source>None in %@</source>
        <translation>Nada en %@</translation>
    </message>
    <message>
        <source>None in the last %@</source>
        <translation>Ninguno en los últimos %@</translation>
    </message>
    <message>
        <source>Not burning</source>
        <translation>Sin consumo</translation>
    </message>
    <message>
        <source>Nothing changed net income from %@.</source>
        <translation>Nada cambió el beneficio neto respecto a %@.</translation>
    </message>
    <message>
        <source>Nothing is booked in %@ yet. Each part of this page starts from something you add:</source>
        <translation>Aún no hay nada registrado en %@. Cada parte de esta página parte de algo que añades tú:</translation>
    </message>
    <message>
        <source>One-off</source>
        <translation>Puntual</translation>
    </message>
    <message>
        <source>One-off %@</source>
        <translation>Puntual %@</translation>
    </message>
    <message>
        <source>One-off revenue</source>
        <translation>Ingresos puntuales</translation>
    </message>
    <message>
        <source>Only months with books are drawn. Click %@ to open it.</source>
        <translation>Solo se dibujan los meses con libros. Haz clic en %@ para abrirlo.</translation>
    </message>
    <message>
        <source>Over budget</source>
        <translation>Excedido</translation>
    </message>
    <message>
        <source>Profit</source>
        <translation>Beneficio</translation>
    </message>
    <message>
        <source>Profit by month</source>
        <translation>Beneficio por mes</translation>
    </message>
    <message>
        <source>Profit by quarter</source>
        <translation>Beneficio por trimestre</translation>
    </message>
    <message>
        <source>Profit · %@</source>
        <translation>Beneficio · %@</translation>
    </message>
    <message>
        <source>Realized · %@</source>
        <translation>Realizado · %@</translation>
    </message>
    <message>
        <source>Recurring revenue</source>
        <translation>Ingresos recurrentes</translation>
    </message>
    <message>
        <source>Recurring share of revenue · %@</source>
        <translation>Parte recurrente de los ingresos · %@</translation>
    </message>
    <message>
        <source>Recurring · MRR %@</source>
        <translation>Recurrente · mensual al %@</translation>
    </message>
    <message>
        <source>Recurring · none</source>
        <translation>Recurrente · ninguno</translation>
    </message>
    <message>
        <source>Revenue less every cost</source>
        <translation>Ingresos menos todos los costes</translation>
    </message>
    <message>
        <source>Revenue · %@</source>
        <translation>Ingresos · %@</translation>
    </message>
    <message>
        <source>Revenue, profit and costs by month</source>
        <translation>Ingresos, beneficio y costes por mes</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Seleccionado</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Parte</translation>
    </message>
    <message>
        <source>Splits revenue into recurring and one-off</source>
        <translation>Divide los ingresos en recurrentes y puntuales</translation>
    </message>
    <message>
        <source>The months every card covers</source>
        <translation>Los meses que cubre cada tarjeta</translation>
    </message>
    <message>
        <source>Top sources · share of %@ revenue</source>
        <translation>Fuentes principales · parte de los ingresos · %@</translation>
    </message>
    <message>
        <source>Unrealized gain</source>
        <translation>Ganancia/pérdida no realizada</translation>
    </message>
    <message>
        <source>Value · prices %@</source>
        <translation>Valor · precios %@</translation>
    </message>
    <message>
        <source>What moved</source>
        <translation>Qué cambió</translation>
    </message>
    <message>
        <source>by quarter</source>
        <translation>por trimestre</translation>
    </message>
    <message>
        <source>ended %@</source>
        <translation>terminó %@</translation>
    </message>
    <message>
        <source>excludes cost of revenue</source>
        <translation>sin coste de ventas</translation>
    </message>
    <message>
        <source>from %@</source>
        <translation>desde %@</translation>
    </message>
    <message>
        <source>from Analytics · Operating cost</source>
        <translation>desde Análisis · Gastos operativos</translation>
    </message>
    <message>
        <source>from Analytics · What moved</source>
        <translation>desde Análisis · Qué cambió</translation>
    </message>
    <message>
        <source>new</source>
        <translation>nuevo</translation>
    </message>
    <message>
        <source>%@ against %@.</source>
        <translation>%@ frente a %@.</translation>
    </message>
    <message>
        <source>%@ behind the line.</source>
        <translation>%@ por detrás de la línea.</translation>
    </message>
    <message>
        <source>%@ mo</source>
        <translation>%@ meses</translation>
    </message>
    <message>
        <source>%@ now</source>
        <translation>%@ ahora</translation>
    </message>
    <message>
        <source>%@ of %@ · %@</source>
        <translation>%@ de %@ · %@</translation>
    </message>
    <message>
        <source>%@ over</source>
        <translation>%@ por encima</translation>
    </message>
    <message>
        <source>%@ pts</source>
        <translation>%@ pts</translation>
    </message>
    <message>
        <source>%@ short</source>
        <translation>faltan %@</translation>
    </message>
    <message>
        <source>%@ there</source>
        <translation>%@ del camino</translation>
    </message>
    <message>
        <source>%@ · met</source>
        <translation>%@ · cumplido</translation>
    </message>
    <message>
        <source>%@/mo</source>
        <translation>%@/mes</translation>
    </message>
    <message>
        <source>%@: all reached. Set the next one to keep the momentum.</source>
        <translation>%@: todos alcanzados. Fija el siguiente para no perder el impulso.</translation>
    </message>
    <message>
        <source>%@’s figure is %@; to reach %@ by %@ it has to grow about %@ every month.</source>
        <translation>La cifra de %@ es %@; para llegar a %@ en %@ tiene que crecer unos %@ cada mes.</translation>
    </message>
    <message>
        <source>%ld behind</source>
        <translation>%ld con retraso</translation>
    </message>
    <message>
        <source>%ld breached</source>
        <translation>%ld incumplidas</translation>
    </message>
    <message>
        <source>%ld healthy</source>
        <translation>%ld en buen estado</translation>
    </message>
    <message numerus="yes">
        <source>%ld invoices are overdue: %@ of %@ owed to you.</source>
        <translation>
            <numerusform>Una factura está vencida: %2$@ de %3$@ que te deben.</numerusform>
            <numerusform>%ld facturas están vencidas: %@ de %@ que te deben.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld invoices, %@</source>
        <translation>
            <numerusform>1 factura, %2$@</numerusform>
            <numerusform>%ld facturas, %@</numerusform>
        </translation>
    </message>
    <message>
        <source>%ld on pace</source>
        <translation>%ld en ritmo</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>1 invoice, %@</source>
        <translation>1 factura, %@</translation>
    </message>
    <message>
        <source>15</source>
        <translation>15</translation>
    </message>
    <message>
        <source>6-month average</source>
        <translation>Promedio de 6 meses</translation>
    </message>
    <message>
        <source>A line you don’t want to cross</source>
        <translation>Una línea que no quieres cruzar</translation>
    </message>
    <message>
        <source>A target is a number to reach by a date, like %@ MRR by June. A guardrail is a line you don’t want to cross, like cash covering 6 months of costs. Kelvo checks both against your books every day.</source>
        <translation>Un objetivo es una cifra que alcanzar en una fecha, como %@ de ingresos recurrentes mensuales en junio. Un límite es una línea que no quieres cruzar, como tener efectivo para 6 meses de costes. Kelvo comprueba ambos con tus libros cada día.</translation>
    </message>
    <message>
        <source>Above by</source>
        <translation>Por encima en</translation>
    </message>
    <message>
        <source>Above the minimum: %@ against %@. Kelvo checks it every day.</source>
        <translation>Por encima del mínimo: %@ frente a %@. Kelvo lo comprueba cada día.</translation>
    </message>
    <message>
        <source>Achieved</source>
        <translation>Logrados</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Activos</translation>
    </message>
    <message>
        <source>Actual</source>
        <translation>Real</translation>
    </message>
    <message>
        <source>Actual vs required</source>
        <translation>Real frente a requerido</translation>
    </message>
    <message>
        <source>Add a limit to save.</source>
        <translation>Añade un límite para guardar.</translation>
    </message>
    <message>
        <source>Add an amount to save.</source>
        <translation>Añade un importe para guardar.</translation>
    </message>
    <message>
        <source>Aging report</source>
        <translation>Antigüedad de saldos</translation>
    </message>
    <message>
        <source>Ahead</source>
        <translation>Por delante</translation>
    </message>
    <message>
        <source>Ahead by %@.</source>
        <translation>Por delante en %@.</translation>
    </message>
    <message>
        <source>Alerts on Overview</source>
        <translation>Avisos en Resumen</translation>
    </message>
    <message>
        <source>All %ld met</source>
        <translation>Los %ld cumplidos</translation>
    </message>
    <message>
        <source>Archive instead</source>
        <translation>Archivar en su lugar</translation>
    </message>
    <message>
        <source>Archived “%@”</source>
        <translation>«%@» archivado</translation>
    </message>
    <message>
        <source>Archived: not checked and no alerts until you restore it. Its history is kept.</source>
        <translation>Archivado: no se comprueba ni avisa hasta que lo restaures. Se conserva su historial.</translation>
    </message>
    <message>
        <source>Ask AI why</source>
        <translation>Preguntar a la IA por qué</translation>
    </message>
    <message>
        <source>At %@ a month it reaches %@ in %@, after the deadline.</source>
        <translation>A %@ al mes llega a %@ en %@, después del plazo.</translation>
    </message>
    <message>
        <source>At %@ a month it reaches %@ in %@, on time.</source>
        <translation>A %@ al mes llega a %@ en %@, a tiempo.</translation>
    </message>
    <message>
        <source>At least</source>
        <translation>Al menos</translation>
    </message>
    <message>
        <source>At most</source>
        <translation>Como máximo</translation>
    </message>
    <message>
        <source>At this pace it won’t reach %@ by %@; it needs about %@ a month.</source>
        <translation>A este ritmo no llegará a %@ para el %@; necesita unos %@ al mes.</translation>
    </message>
    <message>
        <source>Average days to pay</source>
        <translation>Días medios de pago</translation>
    </message>
    <message>
        <source>Below by</source>
        <translation>Por debajo en</translation>
    </message>
    <message>
        <source>Below the minimum since %@.</source>
        <translation>Por debajo del mínimo desde el %@.</translation>
    </message>
    <message>
        <source>Below the minimum.</source>
        <translation>Por debajo del mínimo.</translation>
    </message>
    <message>
        <source>By</source>
        <translation>Para</translation>
    </message>
    <message>
        <source>Cash flow report</source>
        <translation>Estado de flujos de efectivo</translation>
    </message>
    <message>
        <source>Checked</source>
        <translation>Se comprueba</translation>
    </message>
    <message>
        <source>Checked against your books · %@</source>
        <translation>Comprobado con tus libros · %@</translation>
    </message>
    <message>
        <source>Collecting %@ alone brings it back under %@.</source>
        <translation>Cobrar solo %@ lo devuelve por debajo de %@.</translation>
    </message>
    <message>
        <source>Couldn’t archive</source>
        <translation>No se pudo archivar</translation>
    </message>
    <message>
        <source>Create goal</source>
        <translation>Crear objetivo</translation>
    </message>
    <message>
        <source>Delete goal…</source>
        <translation>Eliminar objetivo…</translation>
    </message>
    <message>
        <source>Due %@ · a payment term is late</source>
        <translation>Vence %@ · un plazo de pago está vencido</translation>
    </message>
    <message>
        <source>Edit goal</source>
        <translation>Editar objetivo</translation>
    </message>
    <message>
        <source>Equity (book value)</source>
        <translation>Patrimonio neto (valor contable)</translation>
    </message>
    <message>
        <source>Every day</source>
        <translation>Cada día</translation>
    </message>
    <message>
        <source>Every month</source>
        <translation>Cada mes</translation>
    </message>
    <message>
        <source>Every target is met</source>
        <translation>Todos los objetivos están cumplidos</translation>
    </message>
    <message>
        <source>Everything owed to you</source>
        <translation>Todo lo que te deben</translation>
    </message>
    <message>
        <source>Expected today %@</source>
        <translation>Esperado hoy %@</translation>
    </message>
    <message>
        <source>Fill the bar from</source>
        <translation>Rellenar la barra desde</translation>
    </message>
    <message>
        <source>From %@ you’re %@ there today. From today’s value the bar starts empty and counts only new growth.</source>
        <translation>Desde %@ hoy llevas el %@ del camino. Desde el valor de hoy la barra empieza vacía y solo cuenta el crecimiento nuevo.</translation>
    </message>
    <message>
        <source>From today’s value the bar starts empty and counts only new growth.</source>
        <translation>Desde el valor de hoy la barra empieza vacía y solo cuenta el crecimiento nuevo.</translation>
    </message>
    <message>
        <source>Goals you archive show up here. Nothing is checked while they’re archived, and you can restore them.</source>
        <translation>Aquí aparecen los objetivos que archivas. No se comprueba nada mientras estén archivados y puedes restaurarlos.</translation>
    </message>
    <message>
        <source>Gross margin</source>
        <translation>Margen bruto</translation>
    </message>
    <message>
        <source>Guardrail</source>
        <translation>Límite</translation>
    </message>
    <message>
        <source>Guardrail · archived</source>
        <translation>Límite · archivado</translation>
    </message>
    <message>
        <source>Guardrail · you’re at %@</source>
        <translation>Límite · estás en %@</translation>
    </message>
    <message>
        <source>Guardrails</source>
        <translation>Límites</translation>
    </message>
    <message>
        <source>Headroom</source>
        <translation>Margen</translation>
    </message>
    <message>
        <source>Health</source>
        <translation>Salud</translation>
    </message>
    <message>
        <source>Hidden from Active and Overview · no alerts · history kept</source>
        <translation>Ocultos en Activos y Resumen · sin avisos · historial conservado</translation>
    </message>
    <message>
        <source>Holdings at their latest prices</source>
        <translation>Posiciones a sus últimos precios</translation>
    </message>
    <message>
        <source>Investment income this year</source>
        <translation>Ingresos de inversión este año</translation>
    </message>
    <message>
        <source>Investments value</source>
        <translation>Valor de las inversiones</translation>
    </message>
    <message>
        <source>It leaves Goals and Overview. You can undo this from Activity, or archive it instead to keep it out of the way.</source>
        <translation>Desaparecerá de Objetivos y Resumen. Puedes deshacerlo desde Actividad, o archivarlo en su lugar para apartarlo.</translation>
    </message>
    <message>
        <source>Kelvo checks it against your books every day.</source>
        <translation>Kelvo lo comprueba con tus libros cada día.</translation>
    </message>
    <message>
        <source>Limit</source>
        <translation>Límite</translation>
    </message>
    <message>
        <source>Limit %@</source>
        <translation>Límite %@</translation>
    </message>
    <message>
        <source>Look at my goal “%@” (%@: %@ now, %@ %@). Why is it %@, and what in my books would move it most?</source>
        <translation>Mira mi objetivo «%@» (%@: %@ ahora, %@ %@). ¿Por qué está %@ y qué de mis libros lo movería más?</translation>
    </message>
    <message>
        <source>Measure</source>
        <translation>Medida</translation>
    </message>
    <message>
        <source>Met on</source>
        <translation>Cumplido el</translation>
    </message>
    <message>
        <source>Met targets stay here until you archive them</source>
        <translation>Los objetivos cumplidos quedan aquí hasta que los archives</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>Mínimo</translation>
    </message>
    <message>
        <source>Minimum %@</source>
        <translation>Mínimo %@</translation>
    </message>
    <message>
        <source>Monthly recurring revenue</source>
        <translation>Ingresos recurrentes mensuales</translation>
    </message>
    <message>
        <source>Months of costs covered by cash</source>
        <translation>Meses de costes cubiertos por el efectivo</translation>
    </message>
    <message>
        <source>Moving</source>
        <translation>Tendencia</translation>
    </message>
    <message>
        <source>Needed</source>
        <translation>Necesario</translation>
    </message>
    <message>
        <source>Net cash flow (3-month average)</source>
        <translation>Flujo de caja neto (promedio de 3 meses)</translation>
    </message>
    <message>
        <source>Net cash flow, 3-month average</source>
        <translation>Flujo de caja neto, promedio de 3 meses</translation>
    </message>
    <message>
        <source>Net income this month</source>
        <translation>Beneficio neto este mes</translation>
    </message>
    <message>
        <source>New goal</source>
        <translation>Nuevo objetivo</translation>
    </message>
    <message>
        <source>New guardrail</source>
        <translation>Nuevo límite</translation>
    </message>
    <message>
        <source>New target</source>
        <translation>Nueva meta numérica</translation>
    </message>
    <message>
        <source>Next target</source>
        <translation>Siguiente objetivo</translation>
    </message>
    <message>
        <source>Next: %@</source>
        <translation>Siguiente: %@</translation>
    </message>
    <message>
        <source>No trend yet</source>
        <translation>Aún sin tendencia</translation>
    </message>
    <message>
        <source>Not by %@</source>
        <translation>No para el %@</translation>
    </message>
    <message>
        <source>Not checked while archived</source>
        <translation>No se comprueba mientras está archivado</translation>
    </message>
    <message>
        <source>Now %@</source>
        <translation>Ahora %@</translation>
    </message>
    <message>
        <source>One invoice is overdue: %@ of %@ owed to you.</source>
        <translation>Una factura está vencida: %@ de %@ que te deben.</translation>
    </message>
    <message>
        <source>Operating costs</source>
        <translation>Gastos operativos</translation>
    </message>
    <message>
        <source>Or start from your books</source>
        <translation>O empieza desde tus libros</translation>
    </message>
    <message>
        <source>Over by</source>
        <translation>Excedido en</translation>
    </message>
    <message>
        <source>Over the limit</source>
        <translation>Por encima del límite</translation>
    </message>
    <message>
        <source>Over the limit since %@.</source>
        <translation>Por encima del límite desde el %@.</translation>
    </message>
    <message>
        <source>Over the limit.</source>
        <translation>Por encima del límite.</translation>
    </message>
    <message>
        <source>Overdue share of receivables</source>
        <translation>Parte vencida de las cuentas por cobrar</translation>
    </message>
    <message>
        <source>Pick an account to save.</source>
        <translation>Elige una cuenta para guardar.</translation>
    </message>
    <message>
        <source>Projected</source>
        <translation>Previsto</translation>
    </message>
    <message>
        <source>Reach a number by a date</source>
        <translation>Alcanzar una cifra en una fecha</translation>
    </message>
    <message>
        <source>Reached on %@. It has stayed there since.</source>
        <translation>Alcanzado el %@. Se ha mantenido desde entonces.</translation>
    </message>
    <message>
        <source>Reached, and it has held for two years or more.</source>
        <translation>Alcanzado y mantenido durante dos años o más.</translation>
    </message>
    <message>
        <source>Required</source>
        <translation>Requerido</translation>
    </message>
    <message>
        <source>Restored “%@”</source>
        <translation>«%@» restaurado</translation>
    </message>
    <message>
        <source>Revenue this month</source>
        <translation>Ingresos este mes</translation>
    </message>
    <message>
        <source>Revenue transactions</source>
        <translation>Transacciones de ingresos</translation>
    </message>
    <message>
        <source>See achieved</source>
        <translation>Ver logrados</translation>
    </message>
    <message numerus="yes">
        <source>Send %ld reminders</source>
        <translation>
            <numerusform>Enviar %ld recordatorio</numerusform>
            <numerusform>Enviar %ld recordatorios</numerusform>
        </translation>
    </message>
    <message>
        <source>Send a reminder</source>
        <translation>Enviar un recordatorio</translation>
    </message>
    <message>
        <source>Set the next target</source>
        <translation>Fijar el siguiente objetivo</translation>
    </message>
    <message>
        <source>Should be</source>
        <translation>Debe ser</translation>
    </message>
    <message>
        <source>Should stay</source>
        <translation>Debe mantenerse</translation>
    </message>
    <message>
        <source>Spending on one account…</source>
        <translation>Gasto en una cuenta…</translation>
    </message>
    <message>
        <source>Spending this month</source>
        <translation>Gasto este mes</translation>
    </message>
    <message>
        <source>Starts %@</source>
        <translation>Empieza %@</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Objetivo</translation>
    </message>
    <message>
        <source>Target %@</source>
        <translation>Objetivo %@</translation>
    </message>
    <message>
        <source>Target · archived</source>
        <translation>Objetivo · archivado</translation>
    </message>
    <message>
        <source>Target · you’re at %@</source>
        <translation>Objetivo · estás en %@</translation>
    </message>
    <message>
        <source>Targets you reach show up here, with the day they were met.</source>
        <translation>Aquí aparecen los objetivos que alcanzas, con el día en que se cumplieron.</translation>
    </message>
    <message>
        <source>Today’s %@</source>
        <translation>El valor de hoy, %@</translation>
    </message>
    <message>
        <source>Took</source>
        <translation>Tardó</translation>
    </message>
    <message>
        <source>Try a change in Planner</source>
        <translation>Prueba un cambio en Planificador</translation>
    </message>
    <message>
        <source>Try changes in Planner</source>
        <translation>Prueba cambios en Planificador</translation>
    </message>
    <message>
        <source>Unrealized gain on investments</source>
        <translation>Ganancia/pérdida no realizada de las inversiones</translation>
    </message>
    <message>
        <source>What moves it</source>
        <translation>Qué lo mueve</translation>
    </message>
    <message>
        <source>What moves it · %@</source>
        <translation>Qué lo mueve · %@</translation>
    </message>
    <message>
        <source>What’s overdue</source>
        <translation>Lo vencido</translation>
    </message>
    <message>
        <source>Where it is</source>
        <translation>Dónde está</translation>
    </message>
    <message>
        <source>Within the limit: %@ against %@. Kelvo checks it every day.</source>
        <translation>Dentro del límite: %@ frente a %@. Kelvo lo comprueba cada día.</translation>
    </message>
    <message>
        <source>Written for you · type to rename</source>
        <translation>Escrito para ti · escribe para renombrar</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Tu nombre</translation>
    </message>
    <message>
        <source>a limit of %@</source>
        <translation>un límite de %@</translation>
    </message>
    <message>
        <source>a minimum of %@</source>
        <translation>un mínimo de %@</translation>
    </message>
    <message>
        <source>at least</source>
        <translation>al menos</translation>
    </message>
    <message>
        <source>at most</source>
        <translation>como máximo</translation>
    </message>
    <message>
        <source>e.g. %@ MRR by June</source>
        <translation>p. ej., %@ de ingresos recurrentes mensuales en junio</translation>
    </message>
    <message>
        <source>expected %@</source>
        <translation>esperado %@</translation>
    </message>
    <message>
        <source>limit %@</source>
        <translation>límite %@</translation>
    </message>
    <message>
        <source>met %@</source>
        <translation>cumplido %@</translation>
    </message>
    <message>
        <source>minimum %@</source>
        <translation>mínimo %@</translation>
    </message>
    <message>
        <source>needs %@/mo</source>
        <translation>necesita %@/mes</translation>
    </message>
    <message>
        <source>of %@ by %@</source>
        <translation>de %@ para el %@</translation>
    </message>
    <message>
        <source>this month</source>
        <translation>este mes</translation>
    </message>
    <message>
        <source> / mo</source>
        <translation> / mes</translation>
    </message>
    <message>
        <source>%@ copy</source>
        <translation>%@ copia</translation>
    </message>
    <message>
        <source>%@ ends</source>
        <translation>Termina %@</translation>
    </message>
    <message>
        <source>%@ if on</source>
        <translation>%@ si se activa</translation>
    </message>
    <message>
        <source>%@ in 12 mo</source>
        <translation>%@ en 12 meses</translation>
    </message>
    <message>
        <source>%@ in 6 mo</source>
        <translation>%@ en 6 meses</translation>
    </message>
    <message>
        <source>%@ → ongoing</source>
        <translation>%@ → en curso</translation>
    </message>
    <message>
        <source>%@, month closed</source>
        <translation>%@, mes cerrado</translation>
    </message>
    <message>
        <source>%@, today</source>
        <translation>%@, hoy</translation>
    </message>
    <message numerus="yes">
        <source>%ld budgets · %@ a month</source>
        <translation>
            <numerusform>%ld presupuesto · %@ al mes</numerusform>
            <numerusform>%ld presupuestos · %@ al mes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld empty lines hidden · Show</source>
        <translation>
            <numerusform>%ld línea vacía oculta · Mostrar</numerusform>
            <numerusform>%ld líneas vacías ocultas · Mostrar</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld months dip, by up to %@</source>
        <translation>
            <numerusform>%ld mes baja, hasta %@</numerusform>
            <numerusform>%ld meses bajan, hasta %@</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld more expense accounts have no limit: %@</source>
        <translation>
            <numerusform>%ld cuenta de gastos más no tiene límite: %@</numerusform>
            <numerusform>%ld cuentas de gastos más no tienen límite: %@</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld more expense accounts have no limit: %@ and %ld more</source>
        <translation>
            <numerusform>%ld cuenta de gastos más no tiene límite: %@ y %ld más</numerusform>
            <numerusform>%ld cuentas de gastos más no tienen límite: %@ y %ld más</numerusform>
        </translation>
    </message>
    <message>
        <source>%ld of %ld changes on</source>
        <translation>%ld de %ld cambios activos</translation>
    </message>
    <message>
        <source>%ld of %ld on</source>
        <translation>%ld de %ld activos</translation>
    </message>
    <message numerus="yes">
        <source>%ld rates</source>
        <translation>
            <numerusform>%ld tipo</numerusform>
            <numerusform>%ld tipos</numerusform>
        </translation>
    </message>
    <message>
        <source>12-month view</source>
        <translation>Vista de 12 meses</translation>
    </message>
    <message>
        <source>A client leaves</source>
        <translation>Se va un cliente</translation>
    </message>
    <message>
        <source>A monthly cost from a start month, plus a one-time setup cost.</source>
        <translation>Un coste mensual desde un mes de inicio, más un coste único de puesta en marcha.</translation>
    </message>
    <message>
        <source>A scenario is your forecast plus the changes you pick: a hire, a client leaving, a price rise. Your books never change.</source>
        <translation>Un escenario es tu previsión más los cambios que elijas: una contratación, un cliente que se va, una subida de precios. Tus libros nunca cambian.</translation>
    </message>
    <message>
        <source>Add change</source>
        <translation>Añadir cambio</translation>
    </message>
    <message>
        <source>Adds %@ a month by %@.</source>
        <translation>Añade %@ al mes para %@.</translation>
    </message>
    <message>
        <source>Always on the chart while open</source>
        <translation>Siempre en el gráfico mientras está abierto</translation>
    </message>
    <message>
        <source>Ask AI for a scenario</source>
        <translation>Pedir un escenario a la IA</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Promedio</translation>
    </message>
    <message>
        <source>Average of</source>
        <translation>Promedio de</translation>
    </message>
    <message>
        <source>Bars turn orange at 80%% and red past the limit. Overview’s Needs attention shows both. Amounts in %@ at each day’s rate.</source>
        <translation>Las barras se vuelven naranjas al 80 %% y rojas al pasar el límite. «Requiere atención» del Resumen muestra ambos. Importes en %@ al tipo de cada día.</translation>
    </message>
    <message>
        <source>Bills due</source>
        <translation>Facturas de proveedor a pagar</translation>
    </message>
    <message>
        <source>Budgets</source>
        <translation>Presupuestos</translation>
    </message>
    <message>
        <source>Build a planner scenario for this, with its changes: %@</source>
        <translation>Crea un escenario del planificador para esto, con sus cambios: %@</translation>
    </message>
    <message>
        <source>Build me a planner scenario: ask me what I’m considering, then add it with its changes.</source>
        <translation>Créame un escenario del planificador: pregúntame qué estoy considerando y luego añádelo con sus cambios.</translation>
    </message>
    <message>
        <source>Built from</source>
        <translation>Basado en</translation>
    </message>
    <message>
        <source>Cash dips to %@ in %@.</source>
        <translation>El efectivo baja a %@ en %@.</translation>
    </message>
    <message>
        <source>Cash ends where the forecast does.</source>
        <translation>El efectivo termina donde la previsión.</translation>
    </message>
    <message>
        <source>Cash stays above today’s balance the whole time.</source>
        <translation>El efectivo se mantiene por encima del saldo de hoy todo el tiempo.</translation>
    </message>
    <message>
        <source>Changes</source>
        <translation>Cambios</translation>
    </message>
    <message>
        <source>Click a dot to show that scenario on the chart. Up to 3.</source>
        <translation>Haz clic en un punto para mostrar ese escenario en el gráfico. Hasta 3.</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Comparar</translation>
    </message>
    <message>
        <source>Compare · %ld</source>
        <translation>Comparar · %ld</translation>
    </message>
    <message>
        <source>Cost change</source>
        <translation>Cambio de costes</translation>
    </message>
    <message>
        <source>Costs %@ a month more by %@.</source>
        <translation>Cuesta %@ más al mes para %@.</translation>
    </message>
    <message>
        <source>Couldn’t add</source>
        <translation>No se pudo añadir</translation>
    </message>
    <message>
        <source>Couldn’t create budgets</source>
        <translation>No se pudieron crear los presupuestos</translation>
    </message>
    <message>
        <source>Couldn’t rename</source>
        <translation>No se pudo renombrar</translation>
    </message>
    <message>
        <source>Count this change</source>
        <translation>Contar este cambio</translation>
    </message>
    <message>
        <source>Covers money that isn’t recurring or due: Other spending and Other money in.</source>
        <translation>Cubre el dinero que no es recurrente ni vence: Otros gastos y Otros ingresos.</translation>
    </message>
    <message numerus="yes">
        <source>Create %ld budgets</source>
        <translation>
            <numerusform>Crear %ld presupuesto</numerusform>
            <numerusform>Crear %ld presupuestos</numerusform>
        </translation>
    </message>
    <message>
        <source>Create 1 budget</source>
        <translation>Crear 1 presupuesto</translation>
    </message>
    <message>
        <source>Delete the scenario “%@”?</source>
        <translation>¿Eliminar el escenario «%@»?</translation>
    </message>
    <message>
        <source>Due dates</source>
        <translation>Vencimientos</translation>
    </message>
    <message>
        <source>Each month</source>
        <translation>Cada mes</translation>
    </message>
    <message>
        <source>Each one in its own currency, at the latest rate.</source>
        <translation>Cada uno en su propia moneda, al último tipo.</translation>
    </message>
    <message>
        <source>Edit limit</source>
        <translation>Editar límite</translation>
    </message>
    <message>
        <source>Ending cash</source>
        <translation>Efectivo final</translation>
    </message>
    <message>
        <source>Ending cash by month</source>
        <translation>Efectivo final por mes</translation>
    </message>
    <message>
        <source>Everything else, averaged over</source>
        <translation>Todo lo demás, promediado sobre</translation>
    </message>
    <message>
        <source>Everything is in %@.</source>
        <translation>Todo está en %@.</translation>
    </message>
    <message>
        <source>Expense account</source>
        <translation>Cuenta de gastos</translation>
    </message>
    <message>
        <source>Forecast</source>
        <translation>Previsión</translation>
    </message>
    <message>
        <source>Forecast %@</source>
        <translation>Previsión %@</translation>
    </message>
    <message>
        <source>Grow all income by a percentage from a month on.</source>
        <translation>Aumenta todos los ingresos en un porcentaje a partir de un mes.</translation>
    </message>
    <message>
        <source>Half of it</source>
        <translation>La mitad</translation>
    </message>
    <message>
        <source>Hide empty lines</source>
        <translation>Ocultar líneas vacías</translation>
    </message>
    <message>
        <source>Hide from the chart</source>
        <translation>Quitar del gráfico</translation>
    </message>
    <message>
        <source>Hire someone</source>
        <translation>Contratar a alguien</translation>
    </message>
    <message>
        <source>How much of what’s overdue to expect next month.</source>
        <translation>Cuánto de lo vencido esperar el mes que viene.</translation>
    </message>
    <message>
        <source>Interest due</source>
        <translation>Intereses a cobrar</translation>
    </message>
    <message>
        <source>Invoices due</source>
        <translation>Facturas a cobrar</translation>
    </message>
    <message>
        <source>Laptop and setup</source>
        <translation>Portátil y puesta en marcha</translation>
    </message>
    <message>
        <source>Last 6 months</source>
        <translation>Últimos 6 meses</translation>
    </message>
    <message>
        <source>Last month’s accuracy</source>
        <translation>Precisión del mes pasado</translation>
    </message>
    <message>
        <source>Leave this change out</source>
        <translation>Dejar fuera este cambio</translation>
    </message>
    <message>
        <source>Ledger</source>
        <translation>Mayor</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Restante</translation>
    </message>
    <message>
        <source>Left unused</source>
        <translation>Sin usar</translation>
    </message>
    <message>
        <source>Lowest cash</source>
        <translation>Efectivo mínimo</translation>
    </message>
    <message>
        <source>Maturities</source>
        <translation>Vencimientos de inversiones</translation>
    </message>
    <message>
        <source>Months losing cash</source>
        <translation>Meses que pierden efectivo</translation>
    </message>
    <message>
        <source>Near the limit · 80%+</source>
        <translation>Cerca del límite · 80 %+</translation>
    </message>
    <message>
        <source>Needs a month</source>
        <translation>Necesita un mes</translation>
    </message>
    <message>
        <source>Net cash flow</source>
        <translation>Flujo de caja neto</translation>
    </message>
    <message numerus="yes">
        <source>Net cash flow · %ld mo</source>
        <translation>
            <numerusform>Flujo de caja neto · %ld mes</numerusform>
            <numerusform>Flujo de caja neto · %ld meses</numerusform>
        </translation>
    </message>
    <message>
        <source>Net cash flow · average</source>
        <translation>Flujo de caja neto · promedio</translation>
    </message>
    <message>
        <source>New budget</source>
        <translation>Nuevo presupuesto</translation>
    </message>
    <message>
        <source>New expense</source>
        <translation>Nuevo gasto</translation>
    </message>
    <message>
        <source>New hire</source>
        <translation>Nueva contratación</translation>
    </message>
    <message>
        <source>New income</source>
        <translation>Nuevo ingreso</translation>
    </message>
    <message>
        <source>New scenario</source>
        <translation>Nuevo escenario</translation>
    </message>
    <message>
        <source>No changes are on, so this is the forecast as it is.</source>
        <translation>No hay cambios activos, así que esta es la previsión tal cual.</translation>
    </message>
    <message>
        <source>No changes yet. Add a hire, a client leaving or a price rise and see what it does to cash.</source>
        <translation>Aún no hay cambios. Añade una contratación, un cliente que se va o una subida de precios y mira qué le hace al efectivo.</translation>
    </message>
    <message>
        <source>No month loses cash</source>
        <translation>Ningún mes pierde efectivo</translation>
    </message>
    <message>
        <source>No scenarios yet.</source>
        <translation>Aún no hay escenarios.</translation>
    </message>
    <message>
        <source>None of it</source>
        <translation>Nada</translation>
    </message>
    <message>
        <source>Nothing booked here in %@.</source>
        <translation>Nada registrado aquí en %@.</translation>
    </message>
    <message>
        <source>Of the limit</source>
        <translation>Del límite</translation>
    </message>
    <message>
        <source>One at a time</source>
        <translation>De uno en uno</translation>
    </message>
    <message>
        <source>One-time · money in</source>
        <translation>Único · entrada</translation>
    </message>
    <message>
        <source>One-time · money out</source>
        <translation>Único · salida</translation>
    </message>
    <message>
        <source>Open Recurring</source>
        <translation>Abrir Recurrentes</translation>
    </message>
    <message>
        <source>Open Scenarios</source>
        <translation>Abrir Escenarios</translation>
    </message>
    <message>
        <source>Open invoices and bills on their due dates</source>
        <translation>Facturas y facturas de proveedores abiertas en sus vencimientos</translation>
    </message>
    <message>
        <source>Operating</source>
        <translation>Operativos</translation>
    </message>
    <message>
        <source>Other currencies, at the latest rate</source>
        <translation>Otras monedas, al último tipo</translation>
    </message>
    <message>
        <source>Other money in</source>
        <translation>Otros ingresos</translation>
    </message>
    <message>
        <source>Other spending</source>
        <translation>Otros gastos</translation>
    </message>
    <message>
        <source>Over in %ld of 6 months</source>
        <translation>Por encima en %ld de 6 meses</translation>
    </message>
    <message>
        <source>Overview stops warning about this account. You can undo this from Activity.</source>
        <translation>El Resumen deja de avisar sobre esta cuenta. Puedes deshacerlo desde Actividad.</translation>
    </message>
    <message>
        <source>Prices up 10%</source>
        <translation>Precios +10 %</translation>
    </message>
    <message>
        <source>Projected cash</source>
        <translation>Efectivo previsto</translation>
    </message>
    <message>
        <source>Raise prices</source>
        <translation>Subir precios</translation>
    </message>
    <message>
        <source>Raise prices 10%</source>
        <translation>Subir precios un 10 %</translation>
    </message>
    <message>
        <source>Read-only. Try changes in</source>
        <translation>Solo lectura. Prueba cambios en</translation>
    </message>
    <message>
        <source>Recurring income</source>
        <translation>Ingresos recurrentes</translation>
    </message>
    <message>
        <source>Recurring items, on their dates</source>
        <translation>Elementos recurrentes, en sus fechas</translation>
    </message>
    <message>
        <source>Remove this budget?</source>
        <translation>¿Quitar este presupuesto?</translation>
    </message>
    <message>
        <source>Revenue growth · all income</source>
        <translation>Crecimiento de ingresos · todos los ingresos</translation>
    </message>
    <message>
        <source>Scenario %ld</source>
        <translation>Escenario %ld</translation>
    </message>
    <message>
        <source>Scenarios</source>
        <translation>Escenarios</translation>
    </message>
    <message>
        <source>Set a limit</source>
        <translation>Fijar un límite</translation>
    </message>
    <message>
        <source>Set monthly limits from what you usually spend</source>
        <translation>Fija límites mensuales a partir de lo que sueles gastar</translation>
    </message>
    <message>
        <source>Show on the chart</source>
        <translation>Mostrar en el gráfico</translation>
    </message>
    <message>
        <source>Spending limit</source>
        <translation>Límite de gasto</translation>
    </message>
    <message>
        <source>Spent</source>
        <translation>Gastado</translation>
    </message>
    <message>
        <source>Start blank</source>
        <translation>Empezar en blanco</translation>
    </message>
    <message>
        <source>Start with 1 change</source>
        <translation>Empezar con 1 cambio</translation>
    </message>
    <message>
        <source>Start with 2 changes</source>
        <translation>Empezar con 2 cambios</translation>
    </message>
    <message>
        <source>Stop a recurring income item from the month you choose.</source>
        <translation>Detén un ingreso recurrente desde el mes que elijas.</translation>
    </message>
    <message>
        <source>Stops</source>
        <translation>Se detiene</translation>
    </message>
    <message>
        <source>Suggested limit</source>
        <translation>Límite sugerido</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Tabla</translation>
    </message>
    <message>
        <source>The forecast is read-only. Try changes in Scenarios.</source>
        <translation>La previsión es de solo lectura. Prueba cambios en Escenarios.</translation>
    </message>
    <message>
        <source>Today · %@</source>
        <translation>Hoy · %@</translation>
    </message>
    <message>
        <source>Try a what-if before you decide</source>
        <translation>Prueba un «y si…» antes de decidir</translation>
    </message>
    <message>
        <source>Up to 3 scenarios, each in its own colour.</source>
        <translation>Hasta 3 escenarios, cada uno en su color.</translation>
    </message>
    <message>
        <source>Updated %@</source>
        <translation>Actualizado %@</translation>
    </message>
    <message>
        <source>Warn on Overview at 80% and 100%</source>
        <translation>Avisar en el Resumen al 80 % y al 100 %</translation>
    </message>
    <message>
        <source>We looked at the last 3 months of each expense account and rounded up. Pick the ones to watch; Overview warns you at 80% and 100%.</source>
        <translation>Miramos los últimos 3 meses de cada cuenta de gastos y redondeamos hacia arriba. Elige las que quieras vigilar; el Resumen te avisa al 80 % y al 100 %.</translation>
    </message>
    <message>
        <source>With %@</source>
        <translation>Con %@</translation>
    </message>
    <message>
        <source>actual, then forecast</source>
        <translation>real, luego previsión</translation>
    </message>
    <message>
        <source>all costs</source>
        <translation>todos los costes</translation>
    </message>
    <message>
        <source>avg %@</source>
        <translation>prom. %@</translation>
    </message>
    <message>
        <source>billions</source>
        <translation>miles de millones</translation>
    </message>
    <message>
        <source>forecast %@</source>
        <translation>previsión %@</translation>
    </message>
    <message>
        <source>forecast %ld</source>
        <translation>previsión %ld</translation>
    </message>
    <message>
        <source>forecast vs actual</source>
        <translation>previsión frente a real</translation>
    </message>
    <message>
        <source>from %@ today</source>
        <translation>desde %@ hoy</translation>
    </message>
    <message>
        <source>millions</source>
        <translation>millones</translation>
    </message>
    <message>
        <source>month closed</source>
        <translation>mes cerrado</translation>
    </message>
    <message>
        <source>nothing spent</source>
        <translation>sin gasto</translation>
    </message>
    <message>
        <source>nothing spent %@–%@</source>
        <translation>sin gasto %@–%@</translation>
    </message>
    <message>
        <source>of %@ limit</source>
        <translation>de un límite de %@</translation>
    </message>
    <message>
        <source>off</source>
        <translation>desactivado</translation>
    </message>
    <message>
        <source>on chart</source>
        <translation>en el gráfico</translation>
    </message>
    <message>
        <source>once</source>
        <translation>una vez</translation>
    </message>
    <message>
        <source>per month</source>
        <translation>al mes</translation>
    </message>
    <message>
        <source>same</source>
        <translation>igual</translation>
    </message>
    <message>
        <source>thousands</source>
        <translation>miles</translation>
    </message>
    <message>
        <source>under their limit</source>
        <translation>por debajo de su límite</translation>
    </message>
    <message>
        <source>vs forecast</source>
        <translation>frente a previsión</translation>
    </message>
    <message>
        <source>“What if Acme leaves in April and we hire one designer?”</source>
        <translation>«¿Y si Acme se va en abril y contratamos a un diseñador?»</translation>
    </message>
    <message>
        <source>Change costs by %</source>
        <translation>Cambiar costes en %</translation>
    </message>
    <message>
        <source>Change income by %</source>
        <translation>Cambiar ingresos en %</translation>
    </message>
    <message>
        <source>Lose a recurring item</source>
        <translation>Perder un elemento recurrente</translation>
    </message>
    <message>
        <source>New monthly expense</source>
        <translation>Nuevo gasto mensual</translation>
    </message>
    <message>
        <source>New monthly income</source>
        <translation>Nuevo ingreso mensual</translation>
    </message>
    <message>
        <source>One-time item</source>
        <translation>Partida única</translation>
    </message>
    <message>
        <source>%@ with this limit</source>
        <translation>%@ con este límite</translation>
    </message>
    <message>
        <source>3-mo avg %@</source>
        <translation>prom. 3 meses %@</translation>
    </message>
    <message>
        <source>A monthly limit for one expense account.</source>
        <translation>Un límite mensual para una cuenta de gastos.</translation>
    </message>
    <message>
        <source>Add limit</source>
        <translation>Añadir límite</translation>
    </message>
    <message>
        <source>New limit</source>
        <translation>Nuevo límite</translation>
    </message>
    <message>
        <source>Save limit</source>
        <translation>Guardar límite</translation>
    </message>
    <message>
        <source>Spending in other currencies counts at that day’s rate.</source>
        <translation>El gasto en otras monedas cuenta al tipo de ese día.</translation>
    </message>
    <message>
        <source>near</source>
        <translation>cerca</translation>
    </message>
    <message>
        <source>over</source>
        <translation>por encima</translation>
    </message>
    <message>
        <source>2 wk</source>
        <translation>2 sem</translation>
    </message>
    <message>
        <source>A client or retainer ends</source>
        <translation>Termina un cliente o una iguala</translation>
    </message>
    <message>
        <source>A recurring item stops</source>
        <translation>Se detiene un elemento recurrente</translation>
    </message>
    <message>
        <source>A single payment in</source>
        <translation>Un único cobro</translation>
    </message>
    <message>
        <source>A single payment out</source>
        <translation>Un único pago</translation>
    </message>
    <message>
        <source>Add a change</source>
        <translation>Añadir un cambio</translation>
    </message>
    <message>
        <source>All costs</source>
        <translation>Todos los costes</translation>
    </message>
    <message>
        <source>Amount each month</source>
        <translation>Importe cada mes</translation>
    </message>
    <message>
        <source>Applies to recurring costs and the recent average.</source>
        <translation>Se aplica a los costes recurrentes y al promedio reciente.</translation>
    </message>
    <message>
        <source>Applies to recurring income and the recent average.</source>
        <translation>Se aplica a los ingresos recurrentes y al promedio reciente.</translation>
    </message>
    <message>
        <source>Applies to that account’s recurring costs.</source>
        <translation>Se aplica a los costes recurrentes de esa cuenta.</translation>
    </message>
    <message>
        <source>Cancel a subscription</source>
        <translation>Cancelar una suscripción</translation>
    </message>
    <message>
        <source>Cash by %@</source>
        <translation>Efectivo para %@</translation>
    </message>
    <message>
        <source>Change by %</source>
        <translation>Cambiar en %</translation>
    </message>
    <message>
        <source>Costs %@ from %@</source>
        <translation>Costes %@ desde %@</translation>
    </message>
    <message>
        <source>Edit change</source>
        <translation>Editar cambio</translation>
    </message>
    <message>
        <source>Grow or shrink all income</source>
        <translation>Aumentar o reducir todos los ingresos</translation>
    </message>
    <message>
        <source>Income %@ from %@</source>
        <translation>Ingresos %@ desde %@</translation>
    </message>
    <message>
        <source>Monthly amount</source>
        <translation>Importe mensual</translation>
    </message>
    <message>
        <source>Name (optional)</source>
        <translation>Nombre (opcional)</translation>
    </message>
    <message>
        <source>New cost each month</source>
        <translation>Nuevo coste cada mes</translation>
    </message>
    <message>
        <source>New cost from %@</source>
        <translation>Nuevo coste desde %@</translation>
    </message>
    <message>
        <source>New income each month</source>
        <translation>Nuevo ingreso cada mes</translation>
    </message>
    <message>
        <source>New income from %@</source>
        <translation>Nuevo ingreso desde %@</translation>
    </message>
    <message>
        <source>No %@ rate yet. Add one in Settings.</source>
        <translation>Aún no hay tipo de %@. Añade uno en Ajustes.</translation>
    </message>
    <message>
        <source>No recurring costs yet.</source>
        <translation>Aún no hay costes recurrentes.</translation>
    </message>
    <message>
        <source>No recurring income yet.</source>
        <translation>Aún no hay ingresos recurrentes.</translation>
    </message>
    <message>
        <source>Not on one account</source>
        <translation>No en una cuenta</translation>
    </message>
    <message>
        <source>Occurrences from this month on are removed.</source>
        <translation>Se quitan las repeticiones desde este mes.</translation>
    </message>
    <message>
        <source>One-time</source>
        <translation>Único</translation>
    </message>
    <message>
        <source>One-time cost in %@</source>
        <translation>Coste único en %@</translation>
    </message>
    <message>
        <source>One-time income in %@</source>
        <translation>Ingreso único en %@</translation>
    </message>
    <message>
        <source>Ongoing</source>
        <translation>En curso</translation>
    </message>
    <message>
        <source>Part of “%@”. Your books don’t change.</source>
        <translation>Parte de «%@». Tus libros no cambian.</translation>
    </message>
    <message>
        <source>Raise or cut costs</source>
        <translation>Subir o recortar costes</translation>
    </message>
    <message>
        <source>Stop a recurring item</source>
        <translation>Detener una recurrencia</translation>
    </message>
    <message>
        <source>Stops from</source>
        <translation>Se detiene desde</translation>
    </message>
    <message>
        <source>The scenario’s forecast changes. You can undo this from Activity.</source>
        <translation>La previsión del escenario cambia. Puedes deshacerlo desde Actividad.</translation>
    </message>
    <message>
        <source>Until</source>
        <translation>Hasta</translation>
    </message>
    <message>
        <source>Which costs</source>
        <translation>Qué costes</translation>
    </message>
    <message>
        <source>Which item stops</source>
        <translation>Qué elemento se detiene</translation>
    </message>
    <message>
        <source>qtr</source>
        <translation>trim.</translation>
    </message>
    <message>
        <source>wk</source>
        <translation>sem</translation>
    </message>
    <message>
        <source>yr</source>
        <translation>año</translation>
    </message>
    <message>
        <source>≈ %@ at today’s rate</source>
        <translation>≈ %@ al tipo de hoy</translation>
    </message>
    <message>
        <source>Show every budget</source>
        <translation>Mostrar todos los presupuestos</translation>
    </message>
    <message>
        <source>Show only these</source>
        <translation>Mostrar solo estos</translation>
    </message>
    <message>
        <source>%@ isn’t closed yet.</source>
        <translation>%@ aún no está cerrado.</translation>
    </message>
    <message>
        <source>%@ · from Business profile</source>
        <translation>%@ · del perfil de la empresa</translation>
    </message>
    <message>
        <source>AI analysis</source>
        <translation>Análisis con IA</translation>
    </message>
    <message>
        <source>AI commentary</source>
        <translation>Comentario de IA</translation>
    </message>
    <message>
        <source>Accounts with nothing in the period are left out.</source>
        <translation>Se omiten las cuentas sin movimientos en el periodo.</translation>
    </message>
    <message>
        <source>Adds the Change and % columns</source>
        <translation>Añade las columnas Variación y %</translation>
    </message>
    <message>
        <source>Adds the Change column</source>
        <translation>Añade la columna Variación</translation>
    </message>
    <message>
        <source>At least 6 characters</source>
        <translation>Al menos 6 caracteres</translation>
    </message>
    <message>
        <source>Books are closed through %@; figures after that date can still change.</source>
        <translation>Los libros están cerrados hasta el %@; las cifras posteriores aún pueden cambiar.</translation>
    </message>
    <message>
        <source>Branded, ready to share</source>
        <translation>Con tu marca, listo para compartir</translation>
    </message>
    <message numerus="yes">
        <source>CSV · %ld rows</source>
        <translation>
            <numerusform>CSV · %ld fila</numerusform>
            <numerusform>CSV · %ld filas</numerusform>
        </translation>
    </message>
    <message>
        <source>CSV · every account shown</source>
        <translation>CSV · cada cuenta mostrada</translation>
    </message>
    <message>
        <source>Comma-separated text</source>
        <translation>Texto separado por comas</translation>
    </message>
    <message>
        <source>Comparison with %@</source>
        <translation>Comparación con %@</translation>
    </message>
    <message>
        <source>Every line, as on screen</source>
        <translation>Cada línea, como en pantalla</translation>
    </message>
    <message>
        <source>Every taxed line</source>
        <translation>Cada línea con impuesto</translation>
    </message>
    <message>
        <source>Export %@</source>
        <translation>Exportar %@</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>Exportar CSV</translation>
    </message>
    <message>
        <source>Export CSV…</source>
        <translation>Exportar CSV…</translation>
    </message>
    <message>
        <source>Export PDF…</source>
        <translation>Exportar PDF…</translation>
    </message>
    <message>
        <source>Fiscal years %@ – %@</source>
        <translation>Ejercicios %@ – %@</translation>
    </message>
    <message>
        <source>For spreadsheets and your accountant</source>
        <translation>Para hojas de cálculo y tu gestor</translation>
    </message>
    <message>
        <source>For the %@ months ended %@</source>
        <translation>Para los %@ meses terminados el %@</translation>
    </message>
    <message>
        <source>For the month ended %@</source>
        <translation>Para el mes terminado el %@</translation>
    </message>
    <message>
        <source>For the period from %@ to %@</source>
        <translation>Para el periodo del %@ al %@</translation>
    </message>
    <message>
        <source>For the quarter ended %@</source>
        <translation>Para el trimestre terminado el %@</translation>
    </message>
    <message>
        <source>For the year ended %@</source>
        <translation>Para el ejercicio terminado el %@</translation>
    </message>
    <message>
        <source>Landscape [paper]</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>Logo and company details</source>
        <translation>Logotipo y datos de la empresa</translation>
    </message>
    <message>
        <source>Matches the figures</source>
        <translation>Coincide con las cifras</translation>
    </message>
    <message>
        <source>Not audited.</source>
        <translation>No auditado.</translation>
    </message>
    <message>
        <source>One PDF with a cover, the statements and their checks, for your accountant, investors or bank.</source>
        <translation>Un PDF con portada, los estados y sus comprobaciones, para tu gestor, inversores o banco.</translation>
    </message>
    <message>
        <source>Open · figures can change</source>
        <translation>Abierto · las cifras pueden cambiar</translation>
    </message>
    <message>
        <source>Page %@ of %@</source>
        <translation>Página %@ de %@</translation>
    </message>
    <message>
        <source>Portrait [paper]</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>Prepared from %@’s books in Kelvo.</source>
        <translation>Preparado a partir de los libros de %@ en Kelvo.</translation>
    </message>
    <message>
        <source>Quotes %@</source>
        <translation>Cita %@</translation>
    </message>
    <message>
        <source>The PDF is marked “Open · figures can change”.</source>
        <translation>El PDF se marca como «Abierto · las cifras pueden cambiar».</translation>
    </message>
    <message>
        <source>The return on your letterhead</source>
        <translation>La declaración con tu membrete</translation>
    </message>
    <message>
        <source>The same figures and cards you see on the page, for %@.</source>
        <translation>Las mismas cifras y tarjetas que ves en la página, para %@.</translation>
    </message>
    <message>
        <source>These lines can still change.</source>
        <translation>Estas líneas aún pueden cambiar.</translation>
    </message>
    <message>
        <source>This export isn’t available in this version yet.</source>
        <translation>Esta exportación aún no está disponible en esta versión.</translation>
    </message>
    <message>
        <source>Written with AI on %@</source>
        <translation>Redactado con IA el %@</translation>
    </message>
    <message>
        <source>Written with AI on %@ · reviewed by %@</source>
        <translation>Redactado con IA el %@ · revisado por %@</translation>
    </message>
    <message>
        <source>Your letterhead, landscape</source>
        <translation>Tu membrete, en horizontal</translation>
    </message>
    <message>
        <source>Your letterhead, portrait</source>
        <translation>Tu membrete, en vertical</translation>
    </message>
    <message>
        <source>generated %@ with Kelvo</source>
        <translation>generado el %@ con Kelvo</translation>
    </message>
    <message>
        <source>hidden in the panel</source>
        <translation>oculto en el panel</translation>
    </message>
    <message>
        <source>tax return</source>
        <translation>declaración de impuestos</translation>
    </message>
    <message>
        <source>— %@ is before these books start (%@).</source>
        <translation>— %@ es anterior al inicio de estos libros (%@).</translation>
    </message>
    <message>
        <source>%@ against %@</source>
        <translation>%@ frente a %@</translation>
    </message>
    <message>
        <source>%@ at a glance</source>
        <translation>%@ de un vistazo</translation>
    </message>
    <message>
        <source>%@ figures may still change.</source>
        <translation>Las cifras de %@ aún pueden cambiar.</translation>
    </message>
    <message>
        <source>%@ of %@ passed</source>
        <translation>%@ de %@ superadas</translation>
    </message>
    <message>
        <source>%@ of 3 statements have one · the others go without</source>
        <translation>%@ de 3 estados tienen uno · los demás van sin él</translation>
    </message>
    <message>
        <source>%@ of income</source>
        <translation>%@ de los ingresos</translation>
    </message>
    <message>
        <source>Analytics summary</source>
        <translation>Resumen de análisis</translation>
    </message>
    <message>
        <source>Books are closed through %@, so every figure in this pack is final.</source>
        <translation>Los libros están cerrados hasta el %@, así que todas las cifras de este paquete son definitivas.</translation>
    </message>
    <message>
        <source>Books are closed through %@; %@ figures may still change.</source>
        <translation>Los libros están cerrados hasta el %@; las cifras de %@ aún pueden cambiar.</translation>
    </message>
    <message>
        <source>Cash forecast</source>
        <translation>Previsión de efectivo</translation>
    </message>
    <message>
        <source>Checks [pack]</source>
        <translation>Comprobaciones</translation>
    </message>
    <message>
        <source>Compare with the month before</source>
        <translation>Comparar con el mes anterior</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Contenido</translation>
    </message>
    <message>
        <source>Cover with key figures</source>
        <translation>Portada con cifras clave</translation>
    </message>
    <message>
        <source>Every page is marked “Open · figures can change”.</source>
        <translation>Cada página se marca como «Abierto · las cifras pueden cambiar».</translation>
    </message>
    <message>
        <source>Export pack…</source>
        <translation>Exportar paquete…</translation>
    </message>
    <message>
        <source>Extras [pack]</source>
        <translation>Extras</translation>
    </message>
    <message>
        <source>Statements [pack]</source>
        <translation>Estados financieros</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Include</source>
        <translation>Incluir</translation>
    </message>
    <message>
        <source>Income, expenses, net income and the checks</source>
        <translation>Ingresos, gastos, resultado neto y las comprobaciones</translation>
    </message>
    <message>
        <source>None yet: analyse the month’s reports first</source>
        <translation>Aún ninguno: analiza primero los informes del mes</translation>
    </message>
    <message>
        <source>One page, the cards from Analytics</source>
        <translation>Una página con las tarjetas de Análisis</translation>
    </message>
    <message>
        <source>One page, the next 12 months from Planner</source>
        <translation>Una página con los próximos 12 meses del Planificador</translation>
    </message>
    <message>
        <source>The pack’s statements show %@ beside %@, with Change</source>
        <translation>Los estados del paquete muestran %@ junto a %@, con la variación</translation>
    </message>
    <message>
        <source>This report</source>
        <translation>Este informe</translation>
    </message>
    <message>
        <source>a loss</source>
        <translation>una pérdida</translation>
    </message>
    <message>
        <source>prepared %@</source>
        <translation>preparado el %@</translation>
    </message>
    <message>
        <source>PDF + CSV · 2 files</source>
        <translation>PDF + CSV · 2 archivos</translation>
    </message>
    <message>
        <source>Same name, one file each, as Taxes saves today</source>
        <translation>Mismo nombre, un archivo cada uno, como Impuestos guarda hoy</translation>
    </message>
    <message>
        <source>Tax lines as a CSV next to the PDF</source>
        <translation>Líneas de impuestos en CSV junto al PDF</translation>
    </message>
    <message>
        <source>%@ forecast vs actual</source>
        <translation>%@ previsión frente a real</translation>
    </message>
    <message>
        <source>%@ in 6 months</source>
        <translation>%@ en 6 meses</translation>
    </message>
    <message>
        <source>A forecast from the books as they are today, not a promise. Not audited.</source>
        <translation>Una previsión a partir de los libros tal como están hoy, no una promesa. No auditado.</translation>
    </message>
    <message>
        <source>Changes in this scenario</source>
        <translation>Cambios en este escenario</translation>
    </message>
    <message>
        <source>Everything else at the recent 3-month average.</source>
        <translation>Todo lo demás a la media de los últimos 3 meses.</translation>
    </message>
    <message>
        <source>How it’s built</source>
        <translation>Cómo se construye</translation>
    </message>
    <message>
        <source>Net cash flow · next 6 mo</source>
        <translation>Flujo neto · próximos 6 meses</translation>
    </message>
    <message>
        <source>Open invoices and bills on their due dates; overdue ones in the first month.</source>
        <translation>Facturas y facturas de proveedores abiertas en su vencimiento; las vencidas en el primer mes.</translation>
    </message>
    <message>
        <source>Other currencies at the latest rate you entered.</source>
        <translation>Otras monedas al último tipo que introdujiste.</translation>
    </message>
    <message>
        <source>Recurring items on their dates.</source>
        <translation>Elementos recurrentes en sus fechas.</translation>
    </message>
    <message>
        <source>Scenario · %@</source>
        <translation>Escenario · %@</translation>
    </message>
    <message>
        <source>Six months</source>
        <translation>Seis meses</translation>
    </message>
    <message>
        <source>avg %@ / mo</source>
        <translation>media %@ / mes</translation>
    </message>
    <message>
        <source>built from recurring items, due dates and recent averages</source>
        <translation>a partir de elementos recurrentes, vencimientos y medias recientes</translation>
    </message>
    <message>
        <source>Next six months</source>
        <translation>Próximos seis meses</translation>
    </message>
    <message>
        <source>%@ is still open · figures may change</source>
        <translation>%@ sigue abierto · las cifras pueden cambiar</translation>
    </message>
    <message>
        <source>Net income change</source>
        <translation>Variación del resultado neto</translation>
    </message>
    <message>
        <source>Operating cost · %@</source>
        <translation>Gastos operativos · %@</translation>
    </message>
    <message>
        <source>Recurring share</source>
        <translation>Parte recurrente</translation>
    </message>
    <message>
        <source>What moved · %@ vs %@</source>
        <translation>Qué cambió · %@ frente a %@</translation>
    </message>
    <message>
        <source>%@, as on the page</source>
        <translation>%@, como en la página</translation>
    </message>
    <message>
        <source>%ld of %ld cards</source>
        <translation>%ld de %ld tarjetas</translation>
    </message>
    <message>
        <source>CSV · one row per month</source>
        <translation>CSV · una fila por mes</translation>
    </message>
    <message>
        <source>Ending cash for the next 12 months, and how it’s built.</source>
        <translation>El efectivo final de los próximos 12 meses y cómo se construye.</translation>
    </message>
    <message>
        <source>Month by month, for spreadsheets</source>
        <translation>Mes a mes, para hojas de cálculo</translation>
    </message>
    <message>
        <source>Trend figures</source>
        <translation>Cifras de tendencia</translation>
    </message>
    <message>
        <source>1 year</source>
        <translation>1 año</translation>
    </message>
    <message>
        <source>30 days</source>
        <translation>30 días</translation>
    </message>
    <message>
        <source>90 days</source>
        <translation>90 días</translation>
    </message>
    <message>
        <source>Add payment details</source>
        <translation>Añadir datos de pago</translation>
    </message>
    <message>
        <source>Agents can read and work in any workspace in your list by name, not only the open one.</source>
        <translation>Los agentes pueden leer y trabajar en cualquier espacio de trabajo de tu lista por su nombre, no solo en el abierto.</translation>
    </message>
    <message>
        <source>All in my list</source>
        <translation>Todos los de mi lista</translation>
    </message>
    <message>
        <source>All · %ld</source>
        <translation>Todas · %ld</translation>
    </message>
    <message>
        <source>Any currency</source>
        <translation>Cualquier moneda</translation>
    </message>
    <message>
        <source>App icon · square</source>
        <translation>Icono de la app · cuadrado</translation>
    </message>
    <message>
        <source>As the bank has it</source>
        <translation>Como figura en el banco</translation>
    </message>
    <message>
        <source>Brand name</source>
        <translation>Nombre de la marca</translation>
    </message>
    <message>
        <source>Change in Numbering</source>
        <translation>Cambiar en Numeración</translation>
    </message>
    <message>
        <source>Changes save as you type, and can be undone with Ctrl+Z or in Activity.</source>
        <translation>Los cambios se guardan al escribir y se pueden deshacer con Ctrl+Z o en Actividad.</translation>
    </message>
    <message>
        <source>Chat history</source>
        <translation>Historial de chats</translation>
    </message>
    <message>
        <source>Chats in Kelvo, whichever model you used.</source>
        <translation>Chats en Kelvo, sea cual sea el modelo que usaste.</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Clear chat history?</source>
        <translation>¿Borrar el historial de chats?</translation>
    </message>
    <message>
        <source>Clear history…</source>
        <translation>Borrar historial…</translation>
    </message>
    <message>
        <source>Contact details</source>
        <translation>Datos de contacto</translation>
    </message>
    <message>
        <source>Create workspaces</source>
        <translation>Crear espacios de trabajo</translation>
    </message>
    <message>
        <source>Customers can have their own.</source>
        <translation>Los clientes pueden tener el suyo.</translation>
    </message>
    <message>
        <source>Danger zone</source>
        <translation>Zona de peligro</translation>
    </message>
    <message>
        <source>Design</source>
        <translation>Diseño</translation>
    </message>
    <message>
        <source>Design, colour, logo, layout and titles are in Invoice design, with a live preview.</source>
        <translation>El diseño, el color, el logotipo, la disposición y los títulos están en Diseño de factura, con vista previa en directo.</translation>
    </message>
    <message>
        <source>Each workspace keeps its own permissions below. An answer always says which books it used.</source>
        <translation>Cada espacio de trabajo conserva sus propios permisos, más abajo. Una respuesta siempre dice qué libros usó.</translation>
    </message>
    <message>
        <source>Essential · %ld</source>
        <translation>Esenciales · %ld</translation>
    </message>
    <message>
        <source>Every chat about these books is deleted from this computer. Your books don’t change.</source>
        <translation>Se eliminan de este ordenador todos los chats sobre estos libros. Tus libros no cambian.</translation>
    </message>
    <message>
        <source>For these books: %@</source>
        <translation>Para estos libros: %@</translation>
    </message>
    <message>
        <source>Forget these books in the workspace switcher. The file stays where it is; open it again any time.</source>
        <translation>Olvida estos libros en el selector de espacios de trabajo. El archivo se queda donde está; ábrelo de nuevo cuando quieras.</translation>
    </message>
    <message>
        <source>Identity</source>
        <translation>Identidad</translation>
    </message>
    <message>
        <source>Invoice numbers: %@ next</source>
        <translation>Números de factura: siguiente %@</translation>
    </message>
    <message>
        <source>Keep chat history</source>
        <translation>Conservar el historial de chats</translation>
    </message>
    <message>
        <source>Legal</source>
        <translation>Datos legales</translation>
    </message>
    <message>
        <source>Lets an agent set up new books, e.g. for a side project. It can never delete one.</source>
        <translation>Permite que un agente cree libros nuevos, p. ej. para un proyecto paralelo. Nunca puede eliminar ninguno.</translation>
    </message>
    <message>
        <source>Logo &amp; app icon</source>
        <translation>Logotipo e icono de la app</translation>
    </message>
    <message>
        <source>Logo · any shape</source>
        <translation>Logotipo · cualquier forma</translation>
    </message>
    <message>
        <source>Nothing else prints yet.</source>
        <translation>Todavía no se imprime nada más.</translation>
    </message>
    <message>
        <source>Off keeps them in your books but leaves them off invoices and statements from your main brand. Most countries expect them on invoices that charge tax.</source>
        <translation>Desactivado los conserva en tus libros, pero no aparecen en las facturas ni en los estados de cuenta de tu marca principal. La mayoría de los países los exigen en las facturas con impuestos.</translation>
    </message>
    <message>
        <source>Only the open one</source>
        <translation>Solo el abierto</translation>
    </message>
    <message>
        <source>Open Invoice design</source>
        <translation>Abrir Diseño de factura</translation>
    </message>
    <message>
        <source>Optional. Printed beside the tax ID when your country requires it.</source>
        <translation>Opcional. Se imprime junto al NIF cuando tu país lo exige.</translation>
    </message>
    <message>
        <source>Payment details</source>
        <translation>Datos de pago</translation>
    </message>
    <message>
        <source>Printed line by line, as you type it.</source>
        <translation>Se imprime línea a línea, tal como lo escribes.</translation>
    </message>
    <message>
        <source>Printed on every invoice from your main brand, beside the customer or in the footer. Leave out what you don’t want to show.</source>
        <translation>Se imprimen en todas las facturas de tu marca principal, junto al cliente o en el pie. Deja en blanco lo que no quieras mostrar.</translation>
    </message>
    <message>
        <source>Printed on invoices as</source>
        <translation>Se imprime en las facturas así</translation>
    </message>
    <message>
        <source>Printed on unpaid invoices in that currency, and left off once they’re paid.</source>
        <translation>Se imprimen en las facturas pendientes en esa moneda y se omiten una vez pagadas.</translation>
    </message>
    <message>
        <source>Prints as</source>
        <translation>Se imprime así</translation>
    </message>
    <message>
        <source>Puts the .kelvo file (and, if you choose, its backups) in the Trash. You can put it back from the file manager until you empty the Trash.</source>
        <translation>Mueve el archivo .kelvo (y, si lo eliges, sus copias de seguridad) a la papelera. Puedes recuperarlo desde el gestor de archivos hasta que vacíes la papelera.</translation>
    </message>
    <message>
        <source>Reach other workspaces</source>
        <translation>Acceder a otros espacios de trabajo</translation>
    </message>
    <message>
        <source>Show the tax ID and registration number on invoices</source>
        <translation>Mostrar el NIF y el número de registro en las facturas</translation>
    </message>
    <message>
        <source>Some AI apps work better with fewer tools. Essential keeps the everyday ones; the rest still work when asked for by name.</source>
        <translation>Algunas apps de IA funcionan mejor con menos herramientas. Esenciales conserva las de uso diario; el resto sigue funcionando cuando se piden por su nombre.</translation>
    </message>
    <message>
        <source>Stored on this computer with each set of books, not in the books file.</source>
        <translation>Se guarda en este ordenador con cada juego de libros, no en el archivo de los libros.</translation>
    </message>
    <message>
        <source>Street, city, postcode, country</source>
        <translation>Calle, ciudad, código postal, país</translation>
    </message>
    <message>
        <source>The company behind every brand. Each brand chooses whether its invoices show these numbers.</source>
        <translation>La empresa detrás de cada marca. Cada marca decide si sus facturas muestran estos números.</translation>
    </message>
    <message>
        <source>Tools agents see</source>
        <translation>Herramientas que ven los agentes</translation>
    </message>
    <message>
        <source>Until I clear it</source>
        <translation>Hasta que lo borre</translation>
    </message>
    <message>
        <source>Used on invoices in %@</source>
        <translation>Se usa en facturas en %@</translation>
    </message>
    <message>
        <source>Used when a currency has no block of its own</source>
        <translation>Se usa cuando una moneda no tiene bloque propio</translation>
    </message>
    <message>
        <source>Who these books belong to, and your main brand: shown in the sidebar and on invoices, statements and reports.</source>
        <translation>A quién pertenecen estos libros y tu marca principal: se muestra en la barra lateral y en facturas, estados de cuenta e informes.</translation>
    </message>
    <message>
        <source>Your logo prints on invoices, statements and reports as it is, any shape. The app icon is the small square in the sidebar and switcher.</source>
        <translation>Tu logotipo se imprime tal cual en facturas, estados de cuenta e informes, con cualquier forma. El icono de la app es el pequeño cuadrado de la barra lateral y el selector.</translation>
    </message>
    <message>
        <source>e.g. +62 21 555 0123</source>
        <translation>p. ej., +34 912 345 678</translation>
    </message>
    <message>
        <source>e.g. 123 456 7890</source>
        <translation>p. ej., ES91 2100 0418 4502 0005 1332</translation>
    </message>
    <message>
        <source>e.g. BCA, Mercury, DBS</source>
        <translation>p. ej., BBVA, Santander, CaixaBank</translation>
    </message>
    <message>
        <source>e.g. NIB, company number</source>
        <translation>p. ej., número del Registro Mercantil</translation>
    </message>
    <message>
        <source>e.g. NPWP, VAT or EIN</source>
        <translation>p. ej., NIF, CIF o RFC</translation>
    </message>
    <message>
        <source>e.g. Put the invoice number in the transfer note</source>
        <translation>p. ej., Indica el número de factura en el concepto</translation>
    </message>
    <message>
        <source>e.g. Harbour Design</source>
        <translation>p. ej., Estudio Puerto Azul</translation>
    </message>
    <message>
        <source>e.g. Harbour Design Ltd.</source>
        <translation>p. ej., Estudio Puerto Azul, S.L.</translation>
    </message>
    <message>
        <source>e.g. billing@example.com</source>
        <translation>p. ej., billing@example.com</translation>
    </message>
    <message>
        <source>e.g. example.com</source>
        <translation>p. ej., example.com</translation>
    </message>
    <message>
        <source>%@ a year</source>
        <translation>%@ al año</translation>
    </message>
    <message>
        <source>%@ for %@</source>
        <translation>%@ por %@</translation>
    </message>
    <message>
        <source>%@ interest so far</source>
        <translation>%@ de intereses hasta ahora</translation>
    </message>
    <message>
        <source>%@ on %@ cost</source>
        <translation>%@ sobre %@ de coste</translation>
    </message>
    <message>
        <source>%@ per %@</source>
        <translation>%@ por %@</translation>
    </message>
    <message>
        <source>%@ rate · Settings › Currencies</source>
        <translation>Tipo del %@ · Ajustes › Monedas</translation>
    </message>
    <message>
        <source>%@ reinvested · %@</source>
        <translation>%@ reinvertido · %@</translation>
    </message>
    <message>
        <source>%@-for-1 split</source>
        <translation>Desdoblamiento de %@ por 1</translation>
    </message>
    <message numerus="yes">
        <source>%ld days old</source>
        <translation>
            <numerusform>de hace %ld día</numerusform>
            <numerusform>de hace %ld días</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld holdings are sold out, so the list hides them.</source>
        <translation>
            <numerusform>%ld posición está vendida del todo, así que la lista la oculta.</numerusform>
            <numerusform>%ld posiciones están vendidas del todo, así que la lista las oculta.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld holdings have no trades yet, so the list hides them.</source>
        <translation>
            <numerusform>%ld posición aún no tiene operaciones, así que la lista la oculta.</numerusform>
            <numerusform>%ld posiciones aún no tienen operaciones, así que la lista las oculta.</numerusform>
        </translation>
    </message>
    <message>
        <source>%ld of %ld months</source>
        <translation>%ld de %ld meses</translation>
    </message>
    <message>
        <source>%ld sold out and %ld with no trades yet, so the list hides them.</source>
        <translation>%ld vendidas del todo y %ld sin operaciones aún, así que la lista las oculta.</translation>
    </message>
    <message>
        <source>1-for-%@ reverse split</source>
        <translation>Agrupamiento de 1 por %@</translation>
    </message>
    <message>
        <source>Add a valuation…</source>
        <translation>Añadir una valoración…</translation>
    </message>
    <message>
        <source>Add something you own (shares, a fund, a bond, a deposit, gold, crypto or property), then record the buy or the amount you already hold. Or import a file from your broker.</source>
        <translation>Añade algo que posees (acciones, un fondo, un bono, un depósito, oro, cripto o un inmueble) y registra la compra o lo que ya tienes. O importa un archivo de tu bróker.</translation>
    </message>
    <message>
        <source>All %ld in Transactions</source>
        <translation>Las %ld en Transacciones</translation>
    </message>
    <message>
        <source>Already held at the start: %@</source>
        <translation>Ya en cartera al inicio: %@</translation>
    </message>
    <message>
        <source>Already held at the start…</source>
        <translation>Ya en cartera al inicio…</translation>
    </message>
    <message>
        <source>Already held…</source>
        <translation>Ya en cartera…</translation>
    </message>
    <message>
        <source>At cost</source>
        <translation>Al coste</translation>
    </message>
    <message>
        <source>Average of what you paid</source>
        <translation>Promedio de lo que pagaste</translation>
    </message>
    <message>
        <source>Bonds &amp; notes</source>
        <translation>Bonos y pagarés</translation>
    </message>
    <message>
        <source>Bought</source>
        <translation>Comprado</translation>
    </message>
    <message>
        <source>Bought %@ at %@</source>
        <translation>Compradas %@ a %@</translation>
    </message>
    <message>
        <source>Cost method</source>
        <translation>Método de coste</translation>
    </message>
    <message>
        <source>Cost · no price to update</source>
        <translation>Coste · sin precio que actualizar</translation>
    </message>
    <message>
        <source>Couldn’t delete the trade</source>
        <translation>No se pudo eliminar la operación</translation>
    </message>
    <message>
        <source>Couldn’t remove the name</source>
        <translation>No se pudo quitar el nombre</translation>
    </message>
    <message>
        <source>Coupon</source>
        <translation>Cupón</translation>
    </message>
    <message>
        <source>Crypto</source>
        <translation>Cripto</translation>
    </message>
    <message>
        <source>Delete this trade?</source>
        <translation>¿Eliminar esta operación?</translation>
    </message>
    <message>
        <source>Delete trade</source>
        <translation>Eliminar operación</translation>
    </message>
    <message>
        <source>Deposit placed</source>
        <translation>Depósito constituido</translation>
    </message>
    <message>
        <source>Dividend</source>
        <translation>Dividendo</translation>
    </message>
    <message>
        <source>Dividends, coupons, interest, staking</source>
        <translation>Dividendos, cupones, intereses, staking</translation>
    </message>
    <message>
        <source>Edit holding</source>
        <translation>Editar posición</translation>
    </message>
    <message>
        <source>Edit holding…</source>
        <translation>Editar posición…</translation>
    </message>
    <message>
        <source>Edit trade</source>
        <translation>Editar operación</translation>
    </message>
    <message>
        <source>Everything is sold</source>
        <translation>Todo está vendido</translation>
    </message>
    <message>
        <source>Face value</source>
        <translation>Valor nominal</translation>
    </message>
    <message>
        <source>From what you sold</source>
        <translation>De lo que vendiste</translation>
    </message>
    <message>
        <source>Funds</source>
        <translation>Fondos</translation>
    </message>
    <message>
        <source>Gold &amp; metals</source>
        <translation>Oro y metales</translation>
    </message>
    <message>
        <source>Group by</source>
        <translation>Agrupar por</translation>
    </message>
    <message>
        <source>Import trades…</source>
        <translation>Importar operaciones…</translation>
    </message>
    <message>
        <source>In Transactions</source>
        <translation>En Transacciones</translation>
    </message>
    <message>
        <source>Income · %@</source>
        <translation>Ingresos · %@</translation>
    </message>
    <message>
        <source>Interest</source>
        <translation>Intereses</translation>
    </message>
    <message>
        <source>Investment settings…</source>
        <translation>Ajustes de inversión…</translation>
    </message>
    <message>
        <source>Its %ld holdings stay, with nothing in %@. Nothing in the books changes, and you can undo it in Activity.</source>
        <translation>Sus %ld posiciones se quedan, sin nada en %@. Nada cambia en la contabilidad y puedes deshacerlo en Actividad.</translation>
    </message>
    <message>
        <source>Its entry goes too, and later sales of this holding are posted again with the new cost. You can undo this in Activity.</source>
        <translation>Su asiento también se elimina y las ventas posteriores de esta posición se vuelven a contabilizar con el nuevo coste. Puedes deshacerlo en Actividad.</translation>
    </message>
    <message>
        <source>Its holding stays, with nothing in %@. Nothing in the books changes, and you can undo it in Activity.</source>
        <translation>Su posición se queda, sin nada en %@. Nada cambia en la contabilidad y puedes deshacerlo en Actividad.</translation>
    </message>
    <message>
        <source>Last price</source>
        <translation>Último precio</translation>
    </message>
    <message numerus="yes">
        <source>List · %ld holdings</source>
        <translation>
            <numerusform>Lista · %ld posición</numerusform>
            <numerusform>Lista · %ld posiciones</numerusform>
        </translation>
    </message>
    <message>
        <source>List · 1 holding</source>
        <translation>Lista · 1 posición</translation>
    </message>
    <message>
        <source>Market value</source>
        <translation>Valor de mercado</translation>
    </message>
    <message>
        <source>Market value · revalued at each month end</source>
        <translation>Valor de mercado · revalorizado cada fin de mes</translation>
    </message>
    <message>
        <source>Market value · revalued at each month end, price and rate</source>
        <translation>Valor de mercado · revalorizado cada fin de mes, precio y tipo</translation>
    </message>
    <message>
        <source>Matures</source>
        <translation>Vence</translation>
    </message>
    <message>
        <source>Matures %@</source>
        <translation>Vence el %@</translation>
    </message>
    <message>
        <source>New holding here…</source>
        <translation>Nueva posición aquí…</translation>
    </message>
    <message>
        <source>New holding…</source>
        <translation>Nueva posición…</translation>
    </message>
    <message>
        <source>Next coupon</source>
        <translation>Próximo cupón</translation>
    </message>
    <message>
        <source>No investments yet</source>
        <translation>Aún no hay inversiones</translation>
    </message>
    <message>
        <source>No trades yet</source>
        <translation>Sin operaciones aún</translation>
    </message>
    <message>
        <source>No trades yet, so it isn’t in any total</source>
        <translation>Sin operaciones aún, así que no cuenta en ningún total</translation>
    </message>
    <message>
        <source>Only %@</source>
        <translation>Solo %@</translation>
    </message>
    <message>
        <source>Open entry %@</source>
        <translation>Abrir asiento %@</translation>
    </message>
    <message>
        <source>Other income</source>
        <translation>Otros ingresos</translation>
    </message>
    <message numerus="yes">
        <source>Price %ld days old</source>
        <translation>
            <numerusform>Precio de hace %ld día</numerusform>
            <numerusform>Precio de hace %ld días</numerusform>
        </translation>
    </message>
    <message>
        <source>Principal</source>
        <translation>Principal</translation>
    </message>
    <message>
        <source>Real estate</source>
        <translation>Inmuebles</translation>
    </message>
    <message>
        <source>Realized gain</source>
        <translation>Ganancia realizada</translation>
    </message>
    <message>
        <source>Realized loss</source>
        <translation>Pérdida realizada</translation>
    </message>
    <message>
        <source>Record a split…</source>
        <translation>Registrar un desdoblamiento…</translation>
    </message>
    <message>
        <source>Record buy</source>
        <translation>Registrar compra</translation>
    </message>
    <message>
        <source>Record the buy, or the amount you already held when you started the books.</source>
        <translation>Registra la compra o lo que ya tenías al empezar la contabilidad.</translation>
    </message>
    <message>
        <source>Remove name</source>
        <translation>Quitar nombre</translation>
    </message>
    <message>
        <source>Remove name…</source>
        <translation>Quitar nombre…</translation>
    </message>
    <message>
        <source>Rename…</source>
        <translation>Renombrar…</translation>
    </message>
    <message>
        <source>Rent</source>
        <translation>Alquiler</translation>
    </message>
    <message>
        <source>Show every holding</source>
        <translation>Mostrar todas las posiciones</translation>
    </message>
    <message>
        <source>Show sold</source>
        <translation>Mostrar vendidas</translation>
    </message>
    <message>
        <source>Sold</source>
        <translation>Vendido</translation>
    </message>
    <message>
        <source>Sold out on %@. It stays here for its history while Show sold is on; Archive hides it for good.</source>
        <translation>Vendida del todo el %@. Se queda aquí por su historial mientras «Mostrar vendidas» esté activo; Archivar la oculta para siempre.</translation>
    </message>
    <message>
        <source>Sold out. It stays here for its history while Show sold is on; Archive hides it for good.</source>
        <translation>Vendida del todo. Se queda aquí por su historial mientras «Mostrar vendidas» esté activo; Archivar la oculta para siempre.</translation>
    </message>
    <message>
        <source>Sold-out holdings and holdings with no trades yet</source>
        <translation>Posiciones vendidas del todo y posiciones sin operaciones</translation>
    </message>
    <message>
        <source>Staking reward</source>
        <translation>Recompensa de staking</translation>
    </message>
    <message>
        <source>Stocks &amp; ETFs</source>
        <translation>Acciones y ETF</translation>
    </message>
    <message>
        <source>Term deposits</source>
        <translation>Depósitos a plazo</translation>
    </message>
    <message>
        <source>The gap between the lines is your gain.</source>
        <translation>La distancia entre las líneas es tu ganancia o pérdida.</translation>
    </message>
    <message numerus="yes">
        <source>The price is %ld days old (%@). Month end revalues %@ with it, so update it first.</source>
        <translation>
            <numerusform>El precio es de hace %ld día (%@). El cierre de mes revaloriza %@ con él, así que actualízalo antes.</numerusform>
            <numerusform>El precio es de hace %ld días (%@). El cierre de mes revaloriza %@ con él, así que actualízalo antes.</numerusform>
        </translation>
    </message>
    <message>
        <source>Their gains and income for %@ stay in the totals above.</source>
        <translation>Sus ganancias/pérdidas e ingresos de %@ siguen en los totales de arriba.</translation>
    </message>
    <message>
        <source>There is no price yet. Month end revalues %@ with its price, so add one first.</source>
        <translation>Aún no hay precio. El cierre de mes revaloriza %@ con su precio, así que añade uno antes.</translation>
    </message>
    <message>
        <source>Update price…</source>
        <translation>Actualizar precio…</translation>
    </message>
    <message>
        <source>Value vs cost</source>
        <translation>Valor frente a coste</translation>
    </message>
    <message>
        <source>Valued at</source>
        <translation>Valorado a</translation>
    </message>
    <message>
        <source>Valued at cost, so there is no price to keep up to date. A valuation you type is shown here for information only; the books keep cost until it is sold.</source>
        <translation>Valorado al coste, así que no hay precio que mantener al día. Una valoración que escribas se muestra aquí solo a título informativo; la contabilidad mantiene el coste hasta la venta.</translation>
    </message>
    <message>
        <source>Valued at cost: the books keep %@ until it is sold or matures. The price is shown for information and changes nothing, so it never warns when old.</source>
        <translation>Valorado al coste: la contabilidad mantiene %@ hasta la venta o el vencimiento. El precio es solo informativo y no cambia nada, así que nunca avisa cuando es antiguo.</translation>
    </message>
    <message>
        <source>What you paid · no market price</source>
        <translation>Lo que pagaste · sin precio de mercado</translation>
    </message>
    <message>
        <source>What you paid, with fees</source>
        <translation>Lo que pagaste, con comisiones</translation>
    </message>
    <message>
        <source>Where held</source>
        <translation>Custodia</translation>
    </message>
    <message>
        <source>Your groups</source>
        <translation>Tus grupos</translation>
    </message>
    <message>
        <source>amount</source>
        <translation>importe</translation>
    </message>
    <message>
        <source>coins</source>
        <translation>monedas</translation>
    </message>
    <message>
        <source>face value</source>
        <translation>valor nominal</translation>
    </message>
    <message>
        <source>for information</source>
        <translation>informativo</translation>
    </message>
    <message>
        <source>gain %@</source>
        <translation>ganancia %@</translation>
    </message>
    <message>
        <source>interest so far</source>
        <translation>intereses hasta ahora</translation>
    </message>
    <message>
        <source>loss %@</source>
        <translation>pérdida %@</translation>
    </message>
    <message>
        <source>matures %@</source>
        <translation>vence %@</translation>
    </message>
    <message>
        <source>no price</source>
        <translation>sin precio</translation>
    </message>
    <message>
        <source>no trades yet</source>
        <translation>sin operaciones aún</translation>
    </message>
    <message>
        <source>not booked</source>
        <translation>no contabilizado</translation>
    </message>
    <message>
        <source>on %@ cost</source>
        <translation>sobre %@ de coste</translation>
    </message>
    <message>
        <source>oz</source>
        <translation>oz</translation>
    </message>
    <message>
        <source>paid %@</source>
        <translation>se paga en %@</translation>
    </message>
    <message>
        <source>paid at maturity</source>
        <translation>se paga al vencimiento</translation>
    </message>
    <message>
        <source>prices as of %@</source>
        <translation>precios a %@</translation>
    </message>
    <message>
        <source>property</source>
        <translation>inmueble</translation>
    </message>
    <message>
        <source>realized</source>
        <translation>realizado</translation>
    </message>
    <message>
        <source>shares</source>
        <translation>acciones</translation>
    </message>
    <message>
        <source>sold out %@</source>
        <translation>vendida el %@</translation>
    </message>
    <message>
        <source>units</source>
        <translation>participaciones</translation>
    </message>
    <message>
        <source>what you paid</source>
        <translation>lo pagado</translation>
    </message>
    <message>
        <source>coin</source>
        <translation>moneda</translation>
    </message>
    <message>
        <source>share</source>
        <translation>acción</translation>
    </message>
    <message>
        <source>%@ held</source>
        <translation>%@ en cartera</translation>
    </message>
    <message>
        <source>%@ held on %@</source>
        <translation>%@ en cartera el %@</translation>
    </message>
    <message>
        <source>%@ · from Settings › Currencies</source>
        <translation>%@ · de Ajustes › Monedas</translation>
    </message>
    <message>
        <source>+ New holding…</source>
        <translation>+ Nueva posición…</translation>
    </message>
    <message>
        <source>2 for a 2-for-1 split; 0.1 for a 1-for-10 reverse split</source>
        <translation>2 para un desdoblamiento de 2 por 1; 0,1 para un agrupamiento de 1 por 10</translation>
    </message>
    <message>
        <source>A split changes how many units you hold, not what they cost. No entry is posted.</source>
        <translation>Un desdoblamiento cambia cuántas unidades tienes, no lo que costaron. No se contabiliza ningún asiento.</translation>
    </message>
    <message>
        <source>Add what you held</source>
        <translation>Añadir lo que tenías</translation>
    </message>
    <message>
        <source>After: %@</source>
        <translation>Después: %@</translation>
    </message>
    <message>
        <source>After: %@ · average %@</source>
        <translation>Después: %@ · promedio %@</translation>
    </message>
    <message>
        <source>After: %@ · average stays %@</source>
        <translation>Después: %@ · el promedio sigue en %@</translation>
    </message>
    <message>
        <source>Already held at the start</source>
        <translation>Ya en cartera al inicio</translation>
    </message>
    <message>
        <source>Bought more %@</source>
        <translation>Compró más %@</translation>
    </message>
    <message>
        <source>Choose holding</source>
        <translation>Elegir posición</translation>
    </message>
    <message>
        <source>Cost of %@ · %@, %@ each</source>
        <translation>Coste de %@ · %@, %@ cada una</translation>
    </message>
    <message>
        <source>Cost of what you sell</source>
        <translation>Coste de lo que vendes</translation>
    </message>
    <message>
        <source>Couldn’t record the sale</source>
        <translation>No se pudo registrar la venta</translation>
    </message>
    <message>
        <source>Dr %@ · Cr opening balance equity</source>
        <translation>Debe %@ · Haber patrimonio neto de apertura</translation>
    </message>
    <message>
        <source>Fees</source>
        <translation>Comisiones</translation>
    </message>
    <message>
        <source>Fees, added to the cost</source>
        <translation>Comisiones, sumadas al coste</translation>
    </message>
    <message>
        <source>Fix the quantity</source>
        <translation>Corrige la cantidad</translation>
    </message>
    <message>
        <source>Fix the quantity to record the sale</source>
        <translation>Corrige la cantidad para registrar la venta</translation>
    </message>
    <message>
        <source>Gross amount</source>
        <translation>Importe bruto</translation>
    </message>
    <message>
        <source>In %@ at %@</source>
        <translation>En %@ a %@</translation>
    </message>
    <message>
        <source>In the books at</source>
        <translation>En la contabilidad a</translation>
    </message>
    <message>
        <source>More than the %@ held</source>
        <translation>Más que las %@ en cartera</translation>
    </message>
    <message>
        <source>New units per old one</source>
        <translation>Unidades nuevas por cada antigua</translation>
    </message>
    <message>
        <source>No entry: units change, cost stays</source>
        <translation>Sin asiento: cambian las unidades, el coste se mantiene</translation>
    </message>
    <message>
        <source>No rate for this date</source>
        <translation>Sin tipo para esta fecha</translation>
    </message>
    <message>
        <source>Optional. Valued at market, it goes in at this value; the difference from what you paid is opening equity, not a gain this year.</source>
        <translation>Opcional. Valorado a mercado, entra por este valor; la diferencia con lo que pagaste es patrimonio de apertura, no una ganancia ni una pérdida de este año.</translation>
    </message>
    <message>
        <source>Other investments</source>
        <translation>Otras inversiones</translation>
    </message>
    <message>
        <source>Paid (% of face)</source>
        <translation>Pagado (% del nominal)</translation>
    </message>
    <message>
        <source>Paid into the bank</source>
        <translation>Ingresado en el banco</translation>
    </message>
    <message>
        <source>Paid per %@</source>
        <translation>Pagado por %@</translation>
    </message>
    <message>
        <source>Placed</source>
        <translation>Constituido</translation>
    </message>
    <message>
        <source>Price (% of face)</source>
        <translation>Precio (% del nominal)</translation>
    </message>
    <message>
        <source>Price per %@</source>
        <translation>Precio por %@</translation>
    </message>
    <message>
        <source>Proceeds · %@ × %@</source>
        <translation>Importe obtenido · %@ × %@</translation>
    </message>
    <message>
        <source>Record a split</source>
        <translation>Registrar un desdoblamiento</translation>
    </message>
    <message>
        <source>Record sale</source>
        <translation>Registrar venta</translation>
    </message>
    <message>
        <source>Record the missing buy…</source>
        <translation>Registrar la compra que falta…</translation>
    </message>
    <message>
        <source>Reinvested</source>
        <translation>Reinvertido</translation>
    </message>
    <message>
        <source>Sell all %@</source>
        <translation>Vender las %@</translation>
    </message>
    <message>
        <source>Units added</source>
        <translation>Unidades añadidas</translation>
    </message>
    <message>
        <source>Units held</source>
        <translation>Unidades en cartera</translation>
    </message>
    <message>
        <source>What they cost stays the same; the average cost per unit changes.</source>
        <translation>Lo que costaron no cambia; cambia el coste medio por unidad.</translation>
    </message>
    <message>
        <source>What you owned before these books began. It goes in against opening balance equity: no cash moves and no gain shows in your first month.</source>
        <translation>Lo que tenías antes de empezar esta contabilidad. Se registra contra el patrimonio neto de apertura: no se mueve dinero ni aparece ganancia ni pérdida en tu primer mes.</translation>
    </message>
    <message>
        <source>Worth on that date (%@)</source>
        <translation>Valor en esa fecha (%@)</translation>
    </message>
    <message>
        <source>You can sell at most %@ on %@. If your broker shows more, a buy is missing: record it first, then the sale.</source>
        <translation>Puedes vender como máximo %@ el %@. Si tu bróker muestra más, falta una compra: regístrala primero y luego la venta.</translation>
    </message>
    <message>
        <source>You pay</source>
        <translation>Pagas</translation>
    </message>
    <message>
        <source>average %@</source>
        <translation>promedio %@</translation>
    </message>
    <message>
        <source>average of what you paid</source>
        <translation>promedio de lo que pagaste</translation>
    </message>
    <message>
        <source>last price %@ on %@</source>
        <translation>último precio %@ el %@</translation>
    </message>
    <message>
        <source>less %@ fees</source>
        <translation>menos %@ de comisiones</translation>
    </message>
    <message>
        <source>oldest first</source>
        <translation>primero las más antiguas</translation>
    </message>
    <message>
        <source>priced in %@</source>
        <translation>cotiza en %@</translation>
    </message>
    <message>
        <source>typed for this trade</source>
        <translation>escrito para esta operación</translation>
    </message>
    <message>
        <source>% a year</source>
        <translation>% al año</translation>
    </message>
    <message>
        <source>%@ use cost by default, set in Investment settings. Cost stays at what you paid until it’s sold.</source>
        <translation>%@ usan el coste por defecto, según Ajustes de inversiones. El coste se mantiene en lo que pagaste hasta la venta.</translation>
    </message>
    <message>
        <source>%@ use market value by default, set in Investment settings. Market value is revalued at each month end.</source>
        <translation>%@ usan el valor de mercado por defecto, según Ajustes de inversiones. Se revaloriza cada fin de mes.</translation>
    </message>
    <message>
        <source>A broker, exchange, bank, wallet or safe box</source>
        <translation>Un bróker, un exchange, un banco, una cartera o una caja fuerte</translation>
    </message>
    <message>
        <source>Add holding</source>
        <translation>Añadir posición</translation>
    </message>
    <message>
        <source>At maturity</source>
        <translation>Al vencimiento</translation>
    </message>
    <message>
        <source>Couldn’t save the holding</source>
        <translation>No se pudo guardar la posición</translation>
    </message>
    <message>
        <source>Edit holding · %@</source>
        <translation>Editar posición · %@</translation>
    </message>
    <message>
        <source>Every digit is kept: 7.125 stays 7.125.</source>
        <translation>Se guarda cada cifra: 7,125 sigue siendo 7,125.</translation>
    </message>
    <message>
        <source>Fixed once it has trades.</source>
        <translation>Fija en cuanto tiene operaciones.</translation>
    </message>
    <message>
        <source>Group (optional)</source>
        <translation>Grupo (opcional)</translation>
    </message>
    <message numerus="yes">
        <source>Locked: it has %ld trades</source>
        <translation>
            <numerusform>Bloqueado: tiene %ld operación</numerusform>
            <numerusform>Bloqueado: tiene %ld operaciones</numerusform>
        </translation>
    </message>
    <message>
        <source>Locked: it has 1 trade</source>
        <translation>Bloqueado: tiene 1 operación</translation>
    </message>
    <message>
        <source>Made for you the first time, under 1600 Investments.</source>
        <translation>Se crea la primera vez, bajo 1600 Inversiones financieras.</translation>
    </message>
    <message>
        <source>Pays</source>
        <translation>Paga</translation>
    </message>
    <message>
        <source>Something you own that has a price or a value. Then record the buy, or the amount you already held.</source>
        <translation>Algo que posees y que tiene precio o valor. Después registra la compra o lo que ya tenías.</translation>
    </message>
    <message>
        <source>Twice a year</source>
        <translation>Dos veces al año</translation>
    </message>
    <message>
        <source>e.g. Apple</source>
        <translation>p. ej., Apple</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>Compra</translation>
    </message>
    <message>
        <source>Sell</source>
        <translation>Venta</translation>
    </message>
    <message>
        <source>%ld of %ld changed</source>
        <translation>%ld de %ld cambiados</translation>
    </message>
    <message>
        <source>Ask your agent: “Update my investment prices for today.” It looks them up with its own web tools and fills them in for you to check.</source>
        <translation>Pide a tu agente: «Actualiza hoy los precios de mis inversiones». Los busca con sus propias herramientas web y los rellena para que los revises.</translation>
    </message>
    <message>
        <source>Couldn’t save the prices</source>
        <translation>No se pudieron guardar los precios</translation>
    </message>
    <message>
        <source>It is valued at cost, so this price is shown for information and changes nothing in the books.</source>
        <translation>Se valora al coste, así que este precio es informativo y no cambia nada en la contabilidad.</translation>
    </message>
    <message>
        <source>Month end revalues holdings at market with these prices.</source>
        <translation>El cierre de mes revaloriza las posiciones a mercado con estos precios.</translation>
    </message>
    <message>
        <source>New price</source>
        <translation>Precio nuevo</translation>
    </message>
    <message>
        <source>Not listed: 1 holding valued at cost (%@).</source>
        <translation>No aparece: 1 posición valorada al coste (%@).</translation>
    </message>
    <message>
        <source>Prices dated</source>
        <translation>Precios con fecha</translation>
    </message>
    <message numerus="yes">
        <source>Save %ld prices</source>
        <translation>
            <numerusform>Guardar %ld precio</numerusform>
            <numerusform>Guardar %ld precios</numerusform>
        </translation>
    </message>
    <message>
        <source>Save 1 price</source>
        <translation>Guardar 1 precio</translation>
    </message>
    <message>
        <source>Save prices</source>
        <translation>Guardar precios</translation>
    </message>
    <message>
        <source>Their price changes nothing in the books; set one from the holding’s panel if you want to see it.</source>
        <translation>Su precio no cambia nada en la contabilidad; ponlo desde el panel de la posición si quieres verlo.</translation>
    </message>
    <message>
        <source>Today’s price for each holding valued at market. Kelvo never fetches prices: you type them, or your agent looks them up.</source>
        <translation>El precio de hoy de cada posición valorada a mercado. Kelvo nunca obtiene precios: los escribes tú o los busca tu agente.</translation>
    </message>
    <message>
        <source>Update price · %@</source>
        <translation>Actualizar precio · %@</translation>
    </message>
    <message>
        <source>%@ bought at %@</source>
        <translation>%@ compradas a %@</translation>
    </message>
    <message>
        <source>1600 Investments · one account per type you use</source>
        <translation>1600 Inversiones financieras · una cuenta por cada tipo que uses</translation>
    </message>
    <message>
        <source>4800 Investment income · dividends, coupons, interest, staking, rent</source>
        <translation>4800 Ingresos de inversiones · dividendos, cupones, intereses, staking, alquiler</translation>
    </message>
    <message>
        <source>7100 Realized gains and losses · 7200 Unrealized gains and losses</source>
        <translation>7100 Ganancias y pérdidas realizadas · 7200 Ganancias y pérdidas no realizadas</translation>
    </message>
    <message>
        <source>Accounts it uses</source>
        <translation>Cuentas que usa</translation>
    </message>
    <message>
        <source>Always cost · no price</source>
        <translation>Siempre al coste · sin precio</translation>
    </message>
    <message>
        <source>Average · cost %@ each</source>
        <translation>Promedio · coste de %@ cada una</translation>
    </message>
    <message>
        <source>Average: every unit cost the average of what you paid. Oldest first: a sale uses the earliest purchases first (FIFO).</source>
        <translation>Promedio: cada unidad cuesta el promedio de lo que pagaste. Primero las más antiguas: una venta usa primero las compras más tempranas (FIFO).</translation>
    </message>
    <message>
        <source>Example: %@, %@; sell %@</source>
        <translation>Ejemplo: %@, %@; vender %@</translation>
    </message>
    <message>
        <source>How holdings are valued in your books. Changes apply from the next revaluation; closed months stay as they were.</source>
        <translation>Cómo se valoran las posiciones en tu contabilidad. Los cambios se aplican desde la próxima revalorización; los meses cerrados quedan como estaban.</translation>
    </message>
    <message>
        <source>Market value: revalued at each month end, unrealized gains in 7200. Cost: kept at what you paid until sold; its price is shown for information and never warns when old. A holding can override its type.</source>
        <translation>Valor de mercado: se revaloriza cada fin de mes, ganancias/pérdidas no realizadas en 7200. Coste: se mantiene en lo que pagaste hasta la venta; su precio es informativo y nunca avisa cuando es antiguo. Cada posición puede tener un criterio distinto del de su tipo.</translation>
    </message>
    <message>
        <source>then</source>
        <translation>luego</translation>
    </message>
    <message>
        <source>New holding here</source>
        <translation>Nueva posición aquí</translation>
    </message>
    <message>
        <source>Rename and merge</source>
        <translation>Cambiar nombre y unir</translation>
    </message>
    <message>
        <source>Rename “%@”</source>
        <translation>Cambiar nombre de «%@»</translation>
    </message>
    <message>
        <source>Rename “%@”…</source>
        <translation>Cambiar nombre de «%@»…</translation>
    </message>
    <message numerus="yes">
        <source>Renames it on all %ld holdings. You can undo it in Activity.</source>
        <translation>
            <numerusform>Lo cambia en su posición. Puedes deshacerlo en Actividad.</numerusform>
            <numerusform>Lo cambia en las %ld posiciones. Puedes deshacerlo en Actividad.</numerusform>
        </translation>
    </message>
    <message>
        <source>Renames it on its holding. You can undo it in Activity.</source>
        <translation>Lo cambia en su posición. Puedes deshacerlo en Actividad.</translation>
    </message>
    <message>
        <source>“%@” is already used by 1 holding: the two become one.</source>
        <translation>«%@» ya lo usa 1 posición: los dos pasan a ser uno.</translation>
    </message>
    <message>
        <source>Add “%@”</source>
        <translation>Añadir «%@»</translation>
    </message>
    <message>
        <source>Find or add where it’s held</source>
        <translation>Busca o añade dónde se custodia</translation>
    </message>
    <message>
        <source>Holdings held at the same place group together on Investments.</source>
        <translation>Las posiciones custodiadas en el mismo sitio se agrupan en Inversiones.</translation>
    </message>
    <message>
        <source>No groups yet. Type a name, e.g. Company treasury.</source>
        <translation>Aún no hay grupos. Escribe un nombre, p. ej., Tesorería de la empresa.</translation>
    </message>
    <message>
        <source>Nothing yet. Type a broker, bank or wallet to add it.</source>
        <translation>Nada aún. Escribe un bróker, banco o cartera para añadirlo.</translation>
    </message>
    <message>
        <source>+ Cash</source>
        <translation>+ Efectivo</translation>
    </message>
    <message>
        <source>+ Investments at market</source>
        <translation>+ Inversiones a mercado</translation>
    </message>
    <message>
        <source>A buyer’s offer, your last funding round, or any figure you trust.</source>
        <translation>La oferta de un comprador, tu última ronda de financiación o cualquier cifra en la que confíes.</translation>
    </message>
    <message>
        <source>Add cash and take off what the company owes (what an owner would get)</source>
        <translation>Sumar el efectivo y restar lo que debe la empresa (lo que recibiría un dueño)</translation>
    </message>
    <message>
        <source>Add investments at market value (those at cost count at what you paid)</source>
        <translation>Sumar las inversiones a valor de mercado (las valoradas al coste cuentan por lo pagado)</translation>
    </message>
    <message>
        <source>Based on</source>
        <translation>Basado en</translation>
    </message>
    <message>
        <source>Only shown to you. It doesn’t change your books, reports or tax.</source>
        <translation>Solo lo ves tú. No cambia tu contabilidad, informes ni impuestos.</translation>
    </message>
    <message>
        <source>Remove formula</source>
        <translation>Quitar la fórmula</translation>
    </message>
    <message>
        <source>SaaS often 3–8× ARR; services 1–2× revenue.</source>
        <translation>SaaS suele valer 3–8× los ingresos recurrentes anuales; servicios 1–2× ingresos.</translation>
    </message>
    <message>
        <source>Times</source>
        <translation>Veces</translation>
    </message>
    <message>
        <source>What the business is worth by your own rule: the way a buyer, an investor or you would count it. Shown on Overview.</source>
        <translation>Lo que vale el negocio según tu propia regla: como lo contaría un comprador, un inversor o tú. Se muestra en Resumen.</translation>
    </message>
    <message>
        <source>e.g. a buyer’s offer or your last round</source>
        <translation>p. ej., la oferta de un comprador o tu última ronda</translation>
    </message>
    <message>
        <source>− What the company owes</source>
        <translation>− Lo que debe la empresa</translation>
    </message>
    <message>
        <source>A fixed amount</source>
        <translation>Un importe fijo</translation>
    </message>
    <message>
        <source>ARR (MRR × 12)</source>
        <translation>Ingresos recurrentes/año (mes × 12)</translation>
    </message>
    <message>
        <source>Profit, last 12 months</source>
        <translation>Beneficio, últimos 12 meses</translation>
    </message>
    <message>
        <source>Revenue, last 12 months</source>
        <translation>Ingresos, últimos 12 meses</translation>
    </message>
    <message>
        <source>%@ next</source>
        <translation>siguiente %@</translation>
    </message>
    <message>
        <source>A brand of %@. Only what you fill in here prints; the tax ID can come from Business.</source>
        <translation>Una marca de %@. Solo se imprime lo que rellenes aquí; el NIF puede venir de Empresa.</translation>
    </message>
    <message>
        <source>Add brand</source>
        <translation>Añadir marca</translation>
    </message>
    <message>
        <source>Add details for another currency</source>
        <translation>Añadir datos para otra moneda</translation>
    </message>
    <message>
        <source>Any shape, printed on this brand’s invoices. Brands have no app icon: the sidebar always shows your workspace.</source>
        <translation>Cualquier forma, impreso en las facturas de esta marca. Las marcas no tienen icono de app: la barra lateral siempre muestra tu espacio de trabajo.</translation>
    </message>
    <message>
        <source>Brand colour · accents and the Bold band</source>
        <translation>Color de la marca · acentos y la banda de Audaz</translation>
    </message>
    <message>
        <source>Couldn’t delete the brand</source>
        <translation>No se pudo eliminar la marca</translation>
    </message>
    <message>
        <source>Couldn’t save the brand</source>
        <translation>No se pudo guardar la marca</translation>
    </message>
    <message>
        <source>Delete brand</source>
        <translation>Eliminar marca</translation>
    </message>
    <message>
        <source>Delete brand…</source>
        <translation>Eliminar marca…</translation>
    </message>
    <message>
        <source>Deleting a brand moves its invoices to %@. Their numbers stay.</source>
        <translation>Al eliminar una marca, sus facturas pasan a %@. Sus números se mantienen.</translation>
    </message>
    <message>
        <source>Design, layout and titles</source>
        <translation>Diseño, maquetación y títulos</translation>
    </message>
    <message>
        <source>Each brand numbers its own invoices, so DPS-0012 and FIT-0004 never clash.</source>
        <translation>Cada marca numera sus propias facturas, así que DPS-0012 y FIT-0004 nunca chocan.</translation>
    </message>
    <message>
        <source>Each brand numbers its own invoices.</source>
        <translation>Cada marca numera sus propias facturas.</translation>
    </message>
    <message>
        <source>Edit in Business</source>
        <translation>Editar en Empresa</translation>
    </message>
    <message>
        <source>Exactly what prints at the top of this brand’s invoices. To name the company behind it, add that to the footer note.</source>
        <translation>Exactamente lo que se imprime en la parte superior de las facturas de esta marca. Para nombrar la empresa que hay detrás, añádelo a la nota del pie.</translation>
    </message>
    <message>
        <source>For a separate account</source>
        <translation>Para una cuenta aparte</translation>
    </message>
    <message>
        <source>Invoices show the brand’s own name, logo and contact details. Each brand chooses whether the company’s tax ID prints too.</source>
        <translation>Las facturas muestran el nombre, el logotipo y los datos de contacto de la marca. Cada marca elige si también se imprime el NIF de la empresa.</translation>
    </message>
    <message>
        <source>It has no invoices yet.</source>
        <translation>Todavía no tiene facturas.</translation>
    </message>
    <message numerus="yes">
        <source>Its %ld invoices move to %@ and keep their numbers. You can undo this in Activity.</source>
        <translation>
            <numerusform>Su factura pasa a %2$@ y conserva su número. Puedes deshacerlo en Actividad.</numerusform>
            <numerusform>Sus %ld facturas pasan a %@ y conservan sus números. Puedes deshacerlo en Actividad.</numerusform>
        </translation>
    </message>
    <message>
        <source>Its invoice moves to %@ and keeps its number. You can undo this in Activity.</source>
        <translation>Su factura pasa a %@ y conserva su número. Puedes deshacerlo en Actividad.</translation>
    </message>
    <message>
        <source>Its own bank details</source>
        <translation>Sus propios datos bancarios</translation>
    </message>
    <message>
        <source>Main · from Business</source>
        <translation>Principal · de Empresa</translation>
    </message>
    <message>
        <source>New brand</source>
        <translation>Nueva marca</translation>
    </message>
    <message>
        <source>New invoices take the customer’s last brand, otherwise %@, your main brand.</source>
        <translation>Las facturas nuevas toman la última marca del cliente; si no, %@, tu marca principal.</translation>
    </message>
    <message>
        <source>Next invoice: %@</source>
        <translation>Próxima factura: %@</translation>
    </message>
    <message>
        <source>No bank details yet</source>
        <translation>Aún no hay datos bancarios</translation>
    </message>
    <message>
        <source>Off leaves them off this brand’s invoices. Most countries expect them on invoices that charge tax.</source>
        <translation>Desactivado, no aparecen en las facturas de esta marca. La mayoría de los países los exigen en facturas con impuestos.</translation>
    </message>
    <message>
        <source>One company, several brands</source>
        <translation>Una empresa, varias marcas</translation>
    </message>
    <message>
        <source>Optional, e.g. the shop or studio</source>
        <translation>Opcional, p. ej., la tienda o el estudio</translation>
    </message>
    <message>
        <source>Pick the brand on each invoice. Quotes, credit notes and repeating invoices keep the brand of what they come from.</source>
        <translation>Elige la marca en cada factura. Los presupuestos, las notas de crédito y las facturas periódicas conservan la marca de su origen.</translation>
    </message>
    <message>
        <source>Printed on this brand’s invoices, beside the customer or in the footer. Only what you fill in prints; nothing is taken from Business.</source>
        <translation>Se imprime en las facturas de esta marca, junto al cliente o en el pie. Solo se imprime lo que rellenes; no se toma nada de Empresa.</translation>
    </message>
    <message>
        <source>Products or services you sell under their own name. Each brand has its own logo, invoice design, numbers and bank details; the company behind them stays the same.</source>
        <translation>Productos o servicios que vendes con nombre propio. Cada marca tiene su propio logotipo, diseño de factura, numeración y datos bancarios; la empresa que hay detrás sigue siendo la misma.</translation>
    </message>
    <message>
        <source>Same as %@</source>
        <translation>Igual que %@</translation>
    </message>
    <message>
        <source>Save first, then design</source>
        <translation>Guardar primero y luego diseñar</translation>
    </message>
    <message>
        <source>Show the company’s tax ID and registration number</source>
        <translation>Mostrar el NIF y el número de registro de la empresa</translation>
    </message>
    <message>
        <source>The invoice list can be filtered by brand. For a separate profit and loss, keep a brand in its own workspace.</source>
        <translation>La lista de facturas se puede filtrar por marca. Para una cuenta de pérdidas y ganancias aparte, lleva la marca en su propio espacio de trabajo.</translation>
    </message>
    <message>
        <source>e.g. FIT-</source>
        <translation>p. ej., FIT-</translation>
    </message>
    <message>
        <source>e.g. fitstudio.example</source>
        <translation>p. ej., fitstudio.example</translation>
    </message>
    <message>
        <source>e.g. hello@fitstudio.example</source>
        <translation>p. ej., hello@fitstudio.example</translation>
    </message>
    <message>
        <source>e.g. Fit Studio</source>
        <translation>p. ej., Estudio Fit</translation>
    </message>
    <message>
        <source>same bank as %@</source>
        <translation>mismo banco que %@</translation>
    </message>
    <message>
        <source>%@ is in a closed period.</source>
        <translation>%@ está en un periodo cerrado.</translation>
    </message>
    <message>
        <source>%@ is in a closed period. Pick a later date, or reopen the books.</source>
        <translation>%@ está en un periodo cerrado. Elige una fecha posterior o reabre los libros.</translation>
    </message>
    <message>
        <source>%@ · skipped</source>
        <translation>%@ · omitida</translation>
    </message>
    <message numerus="yes">
        <source>%ld columns</source>
        <translation>
            <numerusform>%ld columna</numerusform>
            <numerusform>%ld columnas</numerusform>
        </translation>
    </message>
    <message>
        <source>A CSV from your broker or exchange. Tell Kelvo what each column means once; it remembers for files that look the same.</source>
        <translation>Un CSV de tu bróker o exchange. Dile a Kelvo una vez qué significa cada columna; lo recuerda para los archivos con el mismo formato.</translation>
    </message>
    <message>
        <source>A row already in the books (same holding, date, kind and quantity) is skipped. A row that would sell more than was held waits for you: add the missing buy first, then import again.</source>
        <translation>Una fila que ya está en los libros (misma posición, fecha, tipo y cantidad) se omite. Una fila que vendería más de lo que tenías te espera: registra primero la compra que falta y luego vuelve a importar.</translation>
    </message>
    <message>
        <source>Already in the books</source>
        <translation>Ya en los libros</translation>
    </message>
    <message>
        <source>Buy %@ at %@</source>
        <translation>Compra de %@ a %@</translation>
    </message>
    <message>
        <source>Choose the trades or activity file (CSV or Excel) downloaded from your broker or exchange</source>
        <translation>Elige el archivo de operaciones o actividad (CSV o Excel) que descargaste de tu bróker o exchange</translation>
    </message>
    <message>
        <source>Couldn’t import the trades</source>
        <translation>No se pudieron importar las operaciones</translation>
    </message>
    <message>
        <source>Each row becomes a trade with its own entry, in date order. Nothing is posted until you import; undo it all from Activity.</source>
        <translation>Cada fila se convierte en una operación con su propio asiento, por orden de fecha. No se contabiliza nada hasta que importes; deshazlo todo desde Actividad.</translation>
    </message>
    <message>
        <source>First row</source>
        <translation>Primera fila</translation>
    </message>
    <message numerus="yes">
        <source>Import %ld trades</source>
        <translation>
            <numerusform>Importar %ld operación</numerusform>
            <numerusform>Importar %ld operaciones</numerusform>
        </translation>
    </message>
    <message>
        <source>Import 1 trade</source>
        <translation>Importar 1 operación</translation>
    </message>
    <message>
        <source>In %@, but %@ is in %@.</source>
        <translation>En %@, pero %@ está en %@.</translation>
    </message>
    <message>
        <source>In the file</source>
        <translation>En el archivo</translation>
    </message>
    <message>
        <source>Kelvo reads CSV and Excel files. Download your trades from the broker as one of those and try again.</source>
        <translation>Kelvo lee archivos CSV y Excel. Descarga tus operaciones del bróker en uno de esos formatos y vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>Means</source>
        <translation>Significa</translation>
    </message>
    <message>
        <source>Money moved through</source>
        <translation>Dinero movido por</translation>
    </message>
    <message>
        <source>More than the %@ held then. Is a buy missing from the file?</source>
        <translation>Más de los %@ que tenías entonces. ¿Falta una compra en el archivo?</translation>
    </message>
    <message>
        <source>Needs a %@ rate on %@: add it in Settings → Currencies.</source>
        <translation>Necesita un tipo de %@ el %@: añádelo en Ajustes → Monedas.</translation>
    </message>
    <message>
        <source>Needs a look</source>
        <translation>Revisar</translation>
    </message>
    <message>
        <source>New holdings</source>
        <translation>Posiciones nuevas</translation>
    </message>
    <message>
        <source>New holdings are</source>
        <translation>Las posiciones nuevas son</translation>
    </message>
    <message>
        <source>New · %@</source>
        <translation>Nueva · %@</translation>
    </message>
    <message>
        <source>Review trades</source>
        <translation>Revisar operaciones</translation>
    </message>
    <message>
        <source>Rows with a symbol you already hold join that holding; a new symbol becomes a new holding of the type above.</source>
        <translation>Las filas de un símbolo que ya tienes se suman a esa posición; un símbolo nuevo se convierte en una posición nueva del tipo de arriba.</translation>
    </message>
    <message numerus="yes">
        <source>Rows with a symbol you already hold join that holding; a new symbol becomes a new holding of the type above. %ld rows aren’t trades (totals or notes) and are left out.</source>
        <translation>
            <numerusform>Las filas de un símbolo que ya tienes se suman a esa posición; un símbolo nuevo se convierte en una posición nueva del tipo de arriba. %ld fila no es una operación (total o nota) y se deja fuera.</numerusform>
            <numerusform>Las filas de un símbolo que ya tienes se suman a esa posición; un símbolo nuevo se convierte en una posición nueva del tipo de arriba. %ld filas no son operaciones (totales o notas) y se dejan fuera.</numerusform>
        </translation>
    </message>
    <message>
        <source>Rows with a symbol you already hold join that holding; a new symbol becomes a new holding of the type above. 1 row isn’t a trade (a total or a note) and is left out.</source>
        <translation>Las filas de un símbolo que ya tienes se suman a esa posición; un símbolo nuevo se convierte en una posición nueva del tipo de arriba. 1 fila no es una operación (un total o una nota) y se deja fuera.</translation>
    </message>
    <message>
        <source>Same layout as last time</source>
        <translation>Mismo formato que la última vez</translation>
    </message>
    <message>
        <source>Sell %@ at %@</source>
        <translation>Venta de %@ a %@</translation>
    </message>
    <message>
        <source>Trades</source>
        <translation>Operaciones</translation>
    </message>
    <message>
        <source>What each column means</source>
        <translation>Qué significa cada columna</translation>
    </message>
    <message>
        <source>Balance Sheet</source>
        <translation>Balance de situación</translation>
    </message>
    <message>
        <source>Cash Flow Statement</source>
        <translation>Estado de flujos de efectivo</translation>
    </message>
    <message>
        <source>Payables Aging</source>
        <translation>Antigüedad de cuentas por pagar</translation>
    </message>
    <message>
        <source>Profit and Loss</source>
        <translation>Pérdidas y ganancias</translation>
    </message>
    <message>
        <source>Realized Gains and Investment Income</source>
        <translation>Ganancias/pérdidas realizadas e ingresos de inversión</translation>
    </message>
    <message>
        <source>Receivables Aging</source>
        <translation>Antigüedad de cuentas por cobrar</translation>
    </message>
    <message>
        <source>Trial Balance</source>
        <translation>Balance de sumas y saldos</translation>
    </message>
    <message>
        <source>%ld × %ld px</source>
        <translation>%ld × %ld px</translation>
    </message>
    <message>
        <source>Adjust logo</source>
        <translation>Ajustar logotipo</translation>
    </message>
    <message>
        <source>Adjust…</source>
        <translation>Ajustar…</translation>
    </message>
    <message>
        <source>An icon from an earlier version of Kelvo. Replace it with an image of your logo.</source>
        <translation>Un icono de una versión anterior de Kelvo. Sustitúyelo por una imagen de tu logotipo.</translation>
    </message>
    <message>
        <source>App icon from your logo</source>
        <translation>Icono de la app a partir de tu logotipo</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Fondo</translation>
    </message>
    <message>
        <source>Choose square…</source>
        <translation>Elegir cuadrado…</translation>
    </message>
    <message>
        <source>Click or drop a logo</source>
        <translation>Haz clic o suelta un logotipo</translation>
    </message>
    <message>
        <source>Crop away empty space and place your logo. The original is kept, so you can change this any time.</source>
        <translation>Recorta el espacio vacío y coloca tu logotipo. Se conserva el original, así que puedes cambiarlo cuando quieras.</translation>
    </message>
    <message>
        <source>Drag the square onto the part of your logo that should be the icon, usually the mark.</source>
        <translation>Arrastra el cuadrado a la parte del logotipo que debe ser el icono, normalmente el símbolo.</translation>
    </message>
    <message>
        <source>Drop a picture file of your logo here.</source>
        <translation>Suelta aquí un archivo de imagen de tu logotipo.</translation>
    </message>
    <message>
        <source>Icon &amp; colour</source>
        <translation>Icono y color</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Mantener</translation>
    </message>
    <message>
        <source>No logo yet: invoices print “%@” as text.</source>
        <translation>Aún no hay logotipo: las facturas imprimen «%@» como texto.</translation>
    </message>
    <message>
        <source>PNG, SVG or JPG · any shape</source>
        <translation>PNG, SVG o JPG · cualquier forma</translation>
    </message>
    <message>
        <source>Remove white</source>
        <translation>Quitar el blanco</translation>
    </message>
    <message>
        <source>Replace the logo</source>
        <translation>Sustituir el logotipo</translation>
    </message>
    <message>
        <source>Replace with an image…</source>
        <translation>Sustituir por una imagen…</translation>
    </message>
    <message>
        <source>Replace…</source>
        <translation>Reemplazar…</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Forma</translation>
    </message>
    <message>
        <source>Space around the logo · %ld%%</source>
        <translation>Espacio alrededor del logotipo · %ld %%</translation>
    </message>
    <message>
        <source>Space around the logo · %@</source>
        <translation>Espacio alrededor del logotipo · %@</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Cuadrado</translation>
    </message>
    <message>
        <source>Square of the logo</source>
        <translation>Cuadrado del logotipo</translation>
    </message>
    <message>
        <source>This file couldn’t be opened.</source>
        <translation>No se pudo abrir este archivo.</translation>
    </message>
    <message>
        <source>This file isn’t a picture that can be read. Choose a PNG, JPG or SVG of your logo.</source>
        <translation>Este archivo no es una imagen legible. Elige un PNG, JPG o SVG de tu logotipo.</translation>
    </message>
    <message>
        <source>This picture couldn’t be turned into a logo. Try a PNG or JPG of it.</source>
        <translation>Esta imagen no se pudo convertir en logotipo. Prueba con un PNG o JPG de ella.</translation>
    </message>
    <message>
        <source>This picture is too large. Choose a file under 25 MB and 12,000 pixels on each side.</source>
        <translation>Esta imagen es demasiado grande. Elige un archivo de menos de 25 MB y 12.000 píxeles por lado.</translation>
    </message>
    <message>
        <source>Tile background</source>
        <translation>Fondo del mosaico</translation>
    </message>
    <message>
        <source>Trim empty space</source>
        <translation>Recortar espacio vacío</translation>
    </message>
    <message>
        <source>Use as app icon</source>
        <translation>Usar como icono de la app</translation>
    </message>
    <message>
        <source>Use the whole logo</source>
        <translation>Usar el logotipo entero</translation>
    </message>
    <message>
        <source>Wide</source>
        <translation>Ancho</translation>
    </message>
    <message>
        <source>Your logo is square, so it is the app icon unless you cut a square from it. To use an icon and colour instead, remove the logo.</source>
        <translation>Tu logotipo es cuadrado, así que es el icono de la app salvo que recortes un cuadrado. Para usar un icono y un color, quita el logotipo.</translation>
    </message>
    <message>
        <source>Free [shape]</source>
        <translation>Libre</translation>
    </message>
    <message>
        <source>%@ · main brand</source>
        <translation>%@ · marca principal</translation>
    </message>
    <message>
        <source>Accents, the Bold band and the totals. Text on a light colour prints dark by itself.</source>
        <translation>Acentos, la banda de Audaz y los totales. El texto sobre un color claro se imprime oscuro por sí solo.</translation>
    </message>
    <message>
        <source>Address, phone, email and tax numbers print as one small line at the bottom of every page.</source>
        <translation>La dirección, el teléfono, el correo y los números fiscales se imprimen en una línea pequeña al pie de cada página.</translation>
    </message>
    <message>
        <source>Address, phone, email and tax numbers print under “From”, beside the customer.</source>
        <translation>La dirección, el teléfono, el correo y los números fiscales se imprimen bajo «De», junto al cliente.</translation>
    </message>
    <message>
        <source>Always on when there’s no logo.</source>
        <translation>Siempre activado cuando no hay logotipo.</translation>
    </message>
    <message>
        <source>Auto reads its shape: this logo is square.</source>
        <translation>Automático lee su forma: este logotipo es cuadrado.</translation>
    </message>
    <message>
        <source>Auto reads its shape: this logo is wide.</source>
        <translation>Automático lee su forma: este logotipo es ancho.</translation>
    </message>
    <message>
        <source>Beside customer</source>
        <translation>Junto al cliente</translation>
    </message>
    <message>
        <source>Brand identity</source>
        <translation>Identidad de marca</translation>
    </message>
    <message>
        <source>Change the logo in Brands</source>
        <translation>Cambiar el logotipo en Marcas</translation>
    </message>
    <message>
        <source>Change the logo in Business</source>
        <translation>Cambiar el logotipo en Empresa</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>Columna</translation>
    </message>
    <message>
        <source>Comfortable</source>
        <translation>Holgado</translation>
    </message>
    <message>
        <source>Compact</source>
        <translation>Compacto</translation>
    </message>
    <message>
        <source>Design hours · website</source>
        <translation>Horas de diseño · sitio web</translation>
    </message>
    <message>
        <source>Design work</source>
        <translation>Trabajo de diseño</translation>
    </message>
    <message>
        <source>Discounts</source>
        <translation>Descuentos</translation>
    </message>
    <message>
        <source>Document titles</source>
        <translation>Títulos de los documentos</translation>
    </message>
    <message>
        <source>Each invoice follows its own language. A fixed style would write every invoice of %@ that way, whatever its language.</source>
        <translation>Cada factura sigue su propio idioma. Un estilo fijo escribiría así todas las facturas de %@, sea cual sea su idioma.</translation>
    </message>
    <message>
        <source>Fits long names, addresses and many lines.</source>
        <translation>Admite nombres largos, direcciones y muchas líneas.</translation>
    </message>
    <message>
        <source>Follow the language</source>
        <translation>Seguir el idioma</translation>
    </message>
    <message>
        <source>Footer</source>
        <translation>Pie de página</translation>
    </message>
    <message>
        <source>From your logo</source>
        <translation>De tu logotipo</translation>
    </message>
    <message>
        <source>Full size</source>
        <translation>Tamaño completo</translation>
    </message>
    <message>
        <source>Hosting · 1 year</source>
        <translation>Alojamiento · 1 año</translation>
    </message>
    <message>
        <source>How amounts are written on this brand’s invoices. By default they follow each invoice’s language.</source>
        <translation>Cómo se escriben los importes en las facturas de esta marca. Por defecto siguen el idioma de cada factura.</translation>
    </message>
    <message>
        <source>How invoices from %@ look. Each brand can have its own.</source>
        <translation>Cómo se ven las facturas de %@. Cada marca puede tener el suyo.</translation>
    </message>
    <message>
        <source>Kelvo default</source>
        <translation>Predeterminado de Kelvo</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Disposición</translation>
    </message>
    <message>
        <source>Look</source>
        <translation>Aspecto</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Página siguiente</translation>
    </message>
    <message>
        <source>No logo yet. Invoices print the name.</source>
        <translation>Aún no hay logotipo. Las facturas imprimen el nombre.</translation>
    </message>
    <message>
        <source>No logo, only an icon. Auto prints the name; Square prints the icon.</source>
        <translation>Sin logotipo, solo un icono. Automático imprime el nombre; Cuadrado imprime el icono.</translation>
    </message>
    <message>
        <source>Off because the logo already shows the name.</source>
        <translation>Desactivado porque el logotipo ya muestra el nombre.</translation>
    </message>
    <message>
        <source>On invoices</source>
        <translation>En las facturas</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Página</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Página anterior</translation>
    </message>
    <message>
        <source>Printed at the bottom of every invoice, above the line. Leave empty for a thank-you with your email.</source>
        <translation>Se imprime al pie de cada factura, sobre la línea. Déjalo vacío para un agradecimiento con tu correo.</translation>
    </message>
    <message>
        <source>Product photo session</source>
        <translation>Sesión de fotos de producto</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Ejemplo</translation>
    </message>
    <message>
        <source>Sample customer</source>
        <translation>Cliente de ejemplo</translation>
    </message>
    <message>
        <source>Sample invoice</source>
        <translation>Factura de ejemplo</translation>
    </message>
    <message>
        <source>Sample invoice · A4</source>
        <translation>Factura de ejemplo · A4</translation>
    </message>
    <message>
        <source>Separators</source>
        <translation>Separadores</translation>
    </message>
    <message>
        <source>Show the brand name next to the logo</source>
        <translation>Mostrar el nombre de la marca junto al logotipo</translation>
    </message>
    <message>
        <source>Spacing</source>
        <translation>Espaciado</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>The app’s own screens keep Settings › Language &amp; region › Numbers.</source>
        <translation>Las pantallas de la app siguen Ajustes › Idioma y región › Números.</translation>
    </message>
    <message>
        <source>This style writes every invoice of %@ that way, whatever its language.</source>
        <translation>Este estilo escribe así todas las facturas de %@, sea cual sea su idioma.</translation>
    </message>
    <message>
        <source>Turn off when your logo already spells the name.</source>
        <translation>Desactívalo si tu logotipo ya muestra el nombre.</translation>
    </message>
    <message>
        <source>Under line</source>
        <translation>Bajo la línea</translation>
    </message>
    <message>
        <source>What each document is called in this language. The preview prints in it too. Leave empty for Kelvo’s word.</source>
        <translation>Cómo se llama cada documento en este idioma. La vista previa también se imprime en él. Déjalo vacío para la palabra de Kelvo.</translation>
    </message>
    <message>
        <source>e.g. Thank you for your business.</source>
        <translation>p. ej., Gracias por confiar en nosotros.</translation>
    </message>
    <message numerus="yes">
        <source>hrs</source>
        <translation>
            <numerusform>h</numerusform>
            <numerusform>h</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>sessions</source>
        <translation>
            <numerusform>sesión</numerusform>
            <numerusform>sesiones</numerusform>
        </translation>
    </message>
    <message>
        <source>· change in Text</source>
        <translation>· se cambia en Texto</translation>
    </message>
    <message>
        <source>“Faktur Pajak” is the official tax invoice issued through e-Faktur, and Kelvo never prints that title. Many businesses choose “Invoice” so customers don’t mix the two up.</source>
        <translation>«Faktur Pajak» es la factura fiscal oficial emitida a través de e-Faktur, y Kelvo nunca imprime ese título. Muchas empresas eligen «Invoice» para que los clientes no confundan ambas.</translation>
    </message>
    <message>
        <source>Cost method: Average, from Investment settings. Oldest first would give a cost of %@ and a gain of %@.</source>
        <translation>Método de coste: medio, según los ajustes de inversión. Más antiguas primero daría un coste de %@ y una ganancia/pérdida de %@.</translation>
    </message>
    <message>
        <source>Cost method: Oldest first, from Investment settings. Average would give a cost of %@ and a gain of %@.</source>
        <translation>Método de coste: más antiguas primero, según los ajustes de inversión. El medio daría un coste de %@ y una ganancia/pérdida de %@.</translation>
    </message>
    <message>
        <source>Differs from the account balance by %@</source>
        <translation>Difiere del saldo de la cuenta en %@</translation>
    </message>
    <message>
        <source>Holdings</source>
        <translation>Posiciones</translation>
    </message>
    <message>
        <source>Its balance moves only through trades and month-end revaluation on Investments.</source>
        <translation>Su saldo solo cambia con operaciones y con la revalorización de fin de mes en Inversiones.</translation>
    </message>
    <message>
        <source>Matches the account balance</source>
        <translation>Coincide con el saldo de la cuenta</translation>
    </message>
    <message>
        <source>Open on Investments</source>
        <translation>Abrir en Inversiones</translation>
    </message>
    <message>
        <source>Choose icon</source>
        <translation>Elegir icono</translation>
    </message>
    <message>
        <source>No logo yet? Pick an icon and a color. You can upload an image anytime.</source>
        <translation>¿Aún no tienes logotipo? Elige un icono y un color. Puedes subir una imagen en cualquier momento.</translation>
    </message>
    <message>
        <source>PNG, JPG or SVG, square works best. Shown in the sidebar, on invoices and on reports. Drop a file here too.</source>
        <translation>PNG, JPG o SVG; cuadrado funciona mejor. Se muestra en la barra lateral, en las facturas y en los informes. También puedes soltar un archivo aquí.</translation>
    </message>
    <message>
        <source>Upload image</source>
        <translation>Subir imagen</translation>
    </message>
    <message>
        <source>%@ uses cost by default, set in Investment settings. Cost stays at what you paid until it’s sold.</source>
        <translation>%@: valoración al coste por defecto, según Ajustes de inversiones. El coste se mantiene en lo que pagaste hasta la venta.</translation>
    </message>
    <message>
        <source>%@ uses market value by default, set in Investment settings. Market value is revalued at each month end.</source>
        <translation>%@: valoración a valor de mercado por defecto, según Ajustes de inversiones. Se revaloriza cada fin de mes.</translation>
    </message>
    <message>
        <source>Boxed, amount in words</source>
        <translation>En recuadros, importe en letras</translation>
    </message>
    <message>
        <source>Brand colour band</source>
        <translation>Franja del color de marca</translation>
    </message>
    <message>
        <source>Compact, many lines</source>
        <translation>Compacta, muchas líneas</translation>
    </message>
    <message>
        <source>Ruled and neutral</source>
        <translation>Con líneas y neutra</translation>
    </message>
    <message>
        <source>Serif, lots of space</source>
        <translation>Serif, mucho espacio</translation>
    </message>
    <message>
        <source>%@ is reading the report…</source>
        <translation>%@ está leyendo el informe…</translation>
    </message>
    <message>
        <source>Analysis [report]</source>
        <translation>Análisis</translation>
    </message>
    <message>
        <source>Chat [report]</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>Get a plain-language read of this report</source>
        <translation>Obtén una lectura sencilla de este informe</translation>
    </message>
    <message>
        <source>Include in export</source>
        <translation>Incluir en la exportación</translation>
    </message>
    <message>
        <source>Regenerate</source>
        <translation>Regenerar</translation>
    </message>
    <message>
        <source>Replaces this analysis, including your edits</source>
        <translation>Sustituye este análisis, incluidos tus cambios</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>What changed, what to watch and what to do next. You can edit it, and include it in the PDF.</source>
        <translation>Qué ha cambiado, qué vigilar y qué hacer a continuación. Puedes editarlo e incluirlo en el PDF.</translation>
    </message>
    <message>
        <source>What’s sent</source>
        <translation>Qué se envía</translation>
    </message>
    <message>
        <source>Any other MCP app</source>
        <translation>Cualquier otra app MCP</translation>
    </message>
    <message>
        <source>Connect an app</source>
        <translation>Conectar una app</translation>
    </message>
    <message>
        <source>Connect once: agents reach every workspace in your list, so switching books never needs a reconnect. Each app can have full access, read only, or be off.</source>
        <translation>Conecta una vez: los agentes llegan a todos los espacios de trabajo de tu lista, así que cambiar de libros nunca requiere volver a conectar. Cada app puede tener acceso total, solo lectura o estar desactivada.</translation>
    </message>
    <message>
        <source>Hidden from agents</source>
        <translation>Oculto a los agentes</translation>
    </message>
    <message>
        <source>Hide setup</source>
        <translation>Ocultar configuración</translation>
    </message>
    <message>
        <source>Lines in these accounts show only totals to agents</source>
        <translation>Las líneas de estas cuentas solo muestran totales a los agentes</translation>
    </message>
    <message>
        <source>No app has connected yet. Use “Connect an app”, then ask it something about your books.</source>
        <translation>Ninguna app se ha conectado todavía. Usa «Conectar una app» y luego pregúntale algo sobre tus libros.</translation>
    </message>
    <message>
        <source>Compare: [report]</source>
        <translation>Comparar:</translation>
    </message>
    <message>
        <source>Like-for-like dates: a period still running is compared with the same number of days.</source>
        <translation>Fechas equivalentes: un periodo aún en curso se compara con el mismo número de días.</translation>
    </message>
    <message>
        <source>Don’t import</source>
        <translation>No importar</translation>
    </message>
    <message>
        <source>Accounts Payable</source>
        <translation>Cuentas por pagar</translation>
    </message>
    <message>
        <source>Accounts Receivable</source>
        <translation>Cuentas por cobrar</translation>
    </message>
    <message>
        <source>Accrued expenses</source>
        <translation>Gastos devengados</translation>
    </message>
    <message>
        <source>Accumulated depreciation</source>
        <translation>Depreciación acumulada</translation>
    </message>
    <message>
        <source>Bank fees</source>
        <translation>Comisiones bancarias</translation>
    </message>
    <message>
        <source>Cash on hand</source>
        <translation>Efectivo en caja</translation>
    </message>
    <message>
        <source>Client work</source>
        <translation>Prestaciones de servicios</translation>
    </message>
    <message>
        <source>Contractors</source>
        <translation>Contratistas</translation>
    </message>
    <message>
        <source>Cost of goods sold</source>
        <translation>Coste de las mercaderías vendidas</translation>
    </message>
    <message>
        <source>Credit card</source>
        <translation>Tarjeta de crédito</translation>
    </message>
    <message>
        <source>Current assets</source>
        <translation>Activo corriente</translation>
    </message>
    <message>
        <source>Current liabilities</source>
        <translation>Pasivo corriente</translation>
    </message>
    <message>
        <source>Customer deposits</source>
        <translation>Anticipos de clientes</translation>
    </message>
    <message>
        <source>Depreciation</source>
        <translation>Depreciación</translation>
    </message>
    <message>
        <source>Equipment</source>
        <translation>Equipos</translation>
    </message>
    <message>
        <source>Exempt</source>
        <translation>Exento</translation>
    </message>
    <message>
        <source>Exempt or zero-rated</source>
        <translation>Exento o tipo cero</translation>
    </message>
    <message>
        <source>Fixed assets</source>
        <translation>Activo fijo</translation>
    </message>
    <message>
        <source>Foreign exchange gain/loss</source>
        <translation>Diferencias de cambio</translation>
    </message>
    <message>
        <source>Home office</source>
        <translation>Oficina en casa</translation>
    </message>
    <message>
        <source>Inventory</source>
        <translation>Inventario</translation>
    </message>
    <message>
        <source>Learning &amp; books</source>
        <translation>Formación y libros</translation>
    </message>
    <message>
        <source>Marketing</source>
        <translation>Marketing</translation>
    </message>
    <message>
        <source>Other expenses</source>
        <translation>Otros gastos</translation>
    </message>
    <message>
        <source>Owner’s Equity</source>
        <translation>Capital</translation>
    </message>
    <message>
        <source>Owner’s drawings</source>
        <translation>Retiros del propietario</translation>
    </message>
    <message>
        <source>Payment processing fees</source>
        <translation>Comisiones por procesamiento de pagos</translation>
    </message>
    <message>
        <source>Payroll</source>
        <translation>Nómina</translation>
    </message>
    <message>
        <source>Prepaid expenses</source>
        <translation>Gastos pagados por anticipado</translation>
    </message>
    <message>
        <source>Product sales</source>
        <translation>Ventas de mercaderías</translation>
    </message>
    <message>
        <source>Professional fees</source>
        <translation>Honorarios profesionales</translation>
    </message>
    <message>
        <source>Rent &amp; office</source>
        <translation>Alquiler y oficina</translation>
    </message>
    <message>
        <source>Rent &amp; storage</source>
        <translation>Alquiler y almacenaje</translation>
    </message>
    <message>
        <source>Retained Earnings</source>
        <translation>Resultados de ejercicios anteriores</translation>
    </message>
    <message>
        <source>Sales tax payable</source>
        <translation>Impuesto sobre ventas por pagar</translation>
    </message>
    <message>
        <source>Shipping &amp; fulfilment</source>
        <translation>Envíos y logística</translation>
    </message>
    <message>
        <source>Shipping charged</source>
        <translation>Envíos cobrados</translation>
    </message>
    <message>
        <source>Software &amp; subscriptions</source>
        <translation>Software y suscripciones</translation>
    </message>
    <message>
        <source>Travel</source>
        <translation>Viajes</translation>
    </message>
    <message>
        <source>VAT on purchases</source>
        <translation>IVA soportado</translation>
    </message>
    <message>
        <source>VAT on sales</source>
        <translation>IVA repercutido</translation>
    </message>
    <message>
        <source>VAT payable</source>
        <translation>IVA por pagar</translation>
    </message>
    <message>
        <source>%@ has credit notes. Void them first.</source>
        <translation>%@ tiene notas de crédito. Anúlalas primero.</translation>
    </message>
    <message>
        <source>%@ has payments. Credit it instead, or remove its payments first.</source>
        <translation>%@ tiene pagos. Abónala en su lugar o quita antes sus pagos.</translation>
    </message>
    <message>
        <source>%@ is issued, so it can’t be changed. Void it and draft a new one.</source>
        <translation>%@ está emitida, así que no se puede cambiar. Anúlala y redacta una nueva.</translation>
    </message>
    <message>
        <source>%@ is posted. Move it to another account or void it and record a new one; you can also edit it in Transactions.</source>
        <translation>%@ está contabilizado. Muévelo a otra cuenta o anúlalo y registra uno nuevo; también puedes editarlo en Transacciones.</translation>
    </message>
    <message>
        <source>%@ is turned off for these books. You can turn it on in Settings → AI agents.</source>
        <translation>%@ está desactivado para estos libros. Puedes activarlo en Ajustes → Agentes de IA.</translation>
    </message>
    <message>
        <source>%@ isn’t allowed to change this part of the books. You can allow it in Settings → AI agents.</source>
        <translation>%@ no puede cambiar esta parte de los libros. Puedes permitirlo en Ajustes → Agentes de IA.</translation>
    </message>
    <message>
        <source>%@ isn’t issued. Delete the draft instead.</source>
        <translation>%@ no está emitida. Elimina el borrador en su lugar.</translation>
    </message>
    <message>
        <source>Attach a file</source>
        <translation>Adjuntar un archivo</translation>
    </message>
    <message>
        <source>Create a workspace</source>
        <translation>Crear un espacio de trabajo</translation>
    </message>
    <message>
        <source>Credit an invoice or bill</source>
        <translation>Abonar una factura o factura de proveedor</translation>
    </message>
    <message>
        <source>Delete a brand</source>
        <translation>Eliminar una marca</translation>
    </message>
    <message>
        <source>Delete a draft entry</source>
        <translation>Eliminar un asiento en borrador</translation>
    </message>
    <message>
        <source>Delete a draft invoice or bill</source>
        <translation>Eliminar una factura o factura de proveedor en borrador</translation>
    </message>
    <message>
        <source>Draft a journal entry</source>
        <translation>Redactar un asiento de diario</translation>
    </message>
    <message>
        <source>Draft an invoice or bill</source>
        <translation>Redactar una factura o factura de proveedor</translation>
    </message>
    <message>
        <source>Edit a draft entry</source>
        <translation>Editar un asiento en borrador</translation>
    </message>
    <message>
        <source>Edit a draft invoice or bill</source>
        <translation>Editar una factura o factura de proveedor en borrador</translation>
    </message>
    <message>
        <source>Export a PDF</source>
        <translation>Exportar un PDF</translation>
    </message>
    <message>
        <source>File a tax return</source>
        <translation>Presentar una declaración</translation>
    </message>
    <message>
        <source>Invoice a sale</source>
        <translation>Facturar una venta</translation>
    </message>
    <message>
        <source>Issue an invoice or bill</source>
        <translation>Emitir una factura o registrar una factura de proveedor</translation>
    </message>
    <message>
        <source>List accounts</source>
        <translation>Listar cuentas</translation>
    </message>
    <message>
        <source>List brands</source>
        <translation>Listar marcas</translation>
    </message>
    <message>
        <source>List contacts</source>
        <translation>Listar contactos</translation>
    </message>
    <message>
        <source>List holdings</source>
        <translation>Listar posiciones</translation>
    </message>
    <message>
        <source>List import rules</source>
        <translation>Listar reglas de importación</translation>
    </message>
    <message>
        <source>List invoices and bills</source>
        <translation>Listar facturas y facturas de proveedores</translation>
    </message>
    <message>
        <source>List recent changes</source>
        <translation>Listar cambios recientes</translation>
    </message>
    <message>
        <source>List recurring items</source>
        <translation>Listar elementos recurrentes</translation>
    </message>
    <message>
        <source>List requests</source>
        <translation>Listar solicitudes</translation>
    </message>
    <message>
        <source>List what’s coming up</source>
        <translation>Listar lo que viene</translation>
    </message>
    <message>
        <source>List workspaces</source>
        <translation>Listar espacios de trabajo</translation>
    </message>
    <message>
        <source>The tool’s reason, in English:</source>
        <translation>El motivo de la herramienta, en inglés:</translation>
    </message>
    <message>
        <source>Pay a tax return</source>
        <translation>Pagar una declaración</translation>
    </message>
    <message>
        <source>Post an entry</source>
        <translation>Contabilizar un asiento</translation>
    </message>
    <message>
        <source>Propose a setup</source>
        <translation>Proponer una configuración</translation>
    </message>
    <message>
        <source>Read a reconciliation</source>
        <translation>Leer una conciliación</translation>
    </message>
    <message>
        <source>Read an account’s ledger</source>
        <translation>Leer el mayor de una cuenta</translation>
    </message>
    <message>
        <source>Read goals and budgets</source>
        <translation>Leer objetivos y presupuestos</translation>
    </message>
    <message>
        <source>Read tax returns</source>
        <translation>Leer declaraciones de impuestos</translation>
    </message>
    <message>
        <source>Read the setup</source>
        <translation>Leer la configuración</translation>
    </message>
    <message>
        <source>Read the tax summary</source>
        <translation>Leer el resumen de impuestos</translation>
    </message>
    <message>
        <source>Recategorize an entry</source>
        <translation>Recategorizar un asiento</translation>
    </message>
    <message>
        <source>Reconcile an account</source>
        <translation>Conciliar una cuenta</translation>
    </message>
    <message>
        <source>Record a payment</source>
        <translation>Registrar un pago</translation>
    </message>
    <message>
        <source>Record a refund</source>
        <translation>Registrar un reembolso</translation>
    </message>
    <message>
        <source>Record a trade</source>
        <translation>Registrar una operación</translation>
    </message>
    <message>
        <source>Record journal entries</source>
        <translation>Registrar asientos de diario</translation>
    </message>
    <message>
        <source>Record transactions</source>
        <translation>Registrar transacciones</translation>
    </message>
    <message>
        <source>Remove a payment</source>
        <translation>Quitar un pago</translation>
    </message>
    <message>
        <source>Rename a holding</source>
        <translation>Renombrar una posición</translation>
    </message>
    <message>
        <source>Rename an account group</source>
        <translation>Renombrar un grupo de cuentas</translation>
    </message>
    <message>
        <source>Revalue holdings</source>
        <translation>Revalorizar posiciones</translation>
    </message>
    <message>
        <source>Run a report</source>
        <translation>Generar un informe</translation>
    </message>
    <message>
        <source>Save a brand</source>
        <translation>Guardar una marca</translation>
    </message>
    <message>
        <source>Save a budget</source>
        <translation>Guardar un presupuesto</translation>
    </message>
    <message>
        <source>Save a contact</source>
        <translation>Guardar un contacto</translation>
    </message>
    <message>
        <source>Save a goal</source>
        <translation>Guardar un objetivo</translation>
    </message>
    <message>
        <source>Save a holding</source>
        <translation>Guardar una posición</translation>
    </message>
    <message>
        <source>Save a recurring item</source>
        <translation>Guardar un elemento recurrente</translation>
    </message>
    <message>
        <source>Save a scenario</source>
        <translation>Guardar un escenario</translation>
    </message>
    <message>
        <source>Save an account</source>
        <translation>Guardar una cuenta</translation>
    </message>
    <message>
        <source>Save an import rule</source>
        <translation>Guardar una regla de importación</translation>
    </message>
    <message>
        <source>Search entries</source>
        <translation>Buscar asientos</translation>
    </message>
    <message>
        <source>Set an exchange rate</source>
        <translation>Fijar un tipo de cambio</translation>
    </message>
    <message>
        <source>Set prices</source>
        <translation>Fijar precios</translation>
    </message>
    <message>
        <source>That change is no longer waiting.</source>
        <translation>Ese cambio ya no está en espera.</translation>
    </message>
    <message>
        <source>The chat is in Ask only mode, so it can read the books but not change them. Switch the mode to let it make this change.</source>
        <translation>El chat está en modo Solo preguntar, así que puede leer los libros pero no cambiarlos. Cambia el modo para que pueda hacer este cambio.</translation>
    </message>
    <message>
        <source>The stored request of this change can’t be read, so it wasn’t carried out. Decline it and ask for it again.</source>
        <translation>No se puede leer la solicitud guardada de este cambio, así que no se hizo. Recházalo y vuelve a pedirlo.</translation>
    </message>
    <message>
        <source>There’s no %@ exchange rate. Add one in Settings → Currencies.</source>
        <translation>No hay tipo de cambio de %@. Añade uno en Ajustes → Monedas.</translation>
    </message>
    <message>
        <source>Update a quote</source>
        <translation>Actualizar un presupuesto</translation>
    </message>
    <message>
        <source>Update the setup</source>
        <translation>Actualizar la configuración</translation>
    </message>
    <message>
        <source>Void an entry</source>
        <translation>Anular un asiento</translation>
    </message>
    <message>
        <source>Void an invoice or bill</source>
        <translation>Anular una factura o factura de proveedor</translation>
    </message>
    <message>
        <source>Workspace file · %@</source>
        <translation>Archivo del espacio de trabajo · %@</translation>
    </message>
    <message>
        <source>%@m %@s</source>
        <translation>%@ min %@ s</translation>
    </message>
    <message>
        <source>%@s</source>
        <translation>%@ s</translation>
    </message>
    <message>
        <source>Issue %@</source>
        <translation>Emitir %@</translation>
    </message>
    <message>
        <source>Make a paid invoice for %@ and void the sale</source>
        <translation>Crear una factura pagada para %@ y anular la venta</translation>
    </message>
    <message>
        <source>Post %@</source>
        <translation>Contabilizar %@</translation>
    </message>
    <message>
        <source>Record the payment of %@ in full</source>
        <translation>Registrar el pago completo de %@</translation>
    </message>
    <message>
        <source>Save the contact “%@”</source>
        <translation>Guardar el contacto «%@»</translation>
    </message>
    <message>
        <source>Void %@</source>
        <translation>Anular %@</translation>
    </message>
    <message>
        <source>Add the brand “%@”</source>
        <translation>Añadir la marca «%@»</translation>
    </message>
    <message>
        <source>Add the holding “%@”</source>
        <translation>Añadir la posición «%@»</translation>
    </message>
    <message>
        <source>Budget %@ a month for %@</source>
        <translation>Presupuestar %@ al mes para %@</translation>
    </message>
    <message>
        <source>Buy %@ %@ at %@</source>
        <translation>Comprar %@ %@ a %@</translation>
    </message>
    <message>
        <source>Change draft %@</source>
        <translation>Cambiar el borrador %@</translation>
    </message>
    <message>
        <source>Change the brand “%@”</source>
        <translation>Cambiar la marca «%@»</translation>
    </message>
    <message>
        <source>Change the holding “%@”</source>
        <translation>Cambiar la posición «%@»</translation>
    </message>
    <message>
        <source>Delete draft %@</source>
        <translation>Eliminar el borrador %@</translation>
    </message>
    <message>
        <source>Delete the brand “%@”</source>
        <translation>Eliminar la marca «%@»</translation>
    </message>
    <message>
        <source>Import rule: “%@” goes to %@</source>
        <translation>Regla de importación: «%@» va a %@</translation>
    </message>
    <message>
        <source>Import trades from %@</source>
        <translation>Importar operaciones de %@</translation>
    </message>
    <message>
        <source>Mark quote %@ declined</source>
        <translation>Marcar el presupuesto %@ como rechazado</translation>
    </message>
    <message>
        <source>Mark the %@ return from %@ filed with nothing to pay</source>
        <translation>Marcar como presentada la declaración de %@ desde el %@, sin nada que pagar</translation>
    </message>
    <message>
        <source>Mark the %@ return from %@ filed, not paid yet</source>
        <translation>Marcar como presentada la declaración de %@ desde el %@, aún sin pagar</translation>
    </message>
    <message>
        <source>Mark the %@ return from %@ filed, paid by %@</source>
        <translation>Marcar como presentada la declaración de %@ desde el %@, pagada con %@</translation>
    </message>
    <message>
        <source>Move %@ from %@ to %@</source>
        <translation>Mover %@ de %@ a %@</translation>
    </message>
    <message>
        <source>Pay the %@ return from %@ from %@</source>
        <translation>Pagar la declaración de %@ desde el %@ con %@</translation>
    </message>
    <message>
        <source>Pay %@ on the %@ return from %@ from %@</source>
        <translation>Pagar %@ de la declaración de %@ desde el %@ con %@</translation>
    </message>
    <message>
        <source>Record a fee of %@ on %@</source>
        <translation>Registrar una comisión de %@ en %@</translation>
    </message>
    <message>
        <source>Record a payment of %@ on %@</source>
        <translation>Registrar un pago de %@ en %@</translation>
    </message>
    <message>
        <source>Record a refund of %@ on %@</source>
        <translation>Registrar un reembolso de %@ en %@</translation>
    </message>
    <message>
        <source>Record income of %@ from %@</source>
        <translation>Registrar ingresos de %@ procedentes de %@</translation>
    </message>
    <message>
        <source>Record the refund due on %@</source>
        <translation>Registrar el reembolso pendiente de %@</translation>
    </message>
    <message>
        <source>Remove a payment from %@</source>
        <translation>Quitar un pago de %@</translation>
    </message>
    <message>
        <source>Remove the goal “%@”</source>
        <translation>Quitar el objetivo «%@»</translation>
    </message>
    <message>
        <source>Remove the import rule “%@”</source>
        <translation>Quitar la regla de importación «%@»</translation>
    </message>
    <message>
        <source>Remove the name “%@”</source>
        <translation>Quitar el nombre «%@»</translation>
    </message>
    <message>
        <source>Rename “%@” to “%@”</source>
        <translation>Cambiar el nombre de «%@» a «%@»</translation>
    </message>
    <message>
        <source>Reopen quote %@</source>
        <translation>Reabrir el presupuesto %@</translation>
    </message>
    <message>
        <source>Revalue investments at %@ prices</source>
        <translation>Revalorizar inversiones a precios del %@</translation>
    </message>
    <message>
        <source>Revalue investments at today’s prices</source>
        <translation>Revalorizar inversiones a precios de hoy</translation>
    </message>
    <message>
        <source>Save the goal “%@”</source>
        <translation>Guardar el objetivo «%@»</translation>
    </message>
    <message>
        <source>Save the recurring item “%@”</source>
        <translation>Guardar el elemento recurrente «%@»</translation>
    </message>
    <message>
        <source>Save the scenario “%@”</source>
        <translation>Guardar el escenario «%@»</translation>
    </message>
    <message>
        <source>Sell %@ %@ at %@</source>
        <translation>Vender %@ %@ a %@</translation>
    </message>
    <message numerus="yes">
        <source>Set prices for %@ holdings</source>
        <translation>
            <numerusform>Fijar el precio de %@ posición</numerusform>
            <numerusform>Fijar precios de %@ posiciones</numerusform>
        </translation>
    </message>
    <message>
        <source>Set the %@ rate to %@ per %@ on %@</source>
        <translation>Fijar el tipo de cambio de %@ en %@ por %@ el %@</translation>
    </message>
    <message>
        <source>Turn quote %@ into an invoice</source>
        <translation>Convertir el presupuesto %@ en una factura</translation>
    </message>
    <message>
        <source>A backup was just made. Wait a moment and try again.</source>
        <translation>Se acaba de hacer una copia de seguridad. Espera un momento y vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>Couldn’t save your changes. They’re kept here until a save works.</source>
        <translation>No se pudieron guardar tus cambios. Se conservan aquí hasta que se guarden bien.</translation>
    </message>
    <message>
        <source>Import trades from a CSV file</source>
        <translation>Importar operaciones de un archivo CSV</translation>
    </message>
    <message>
        <source>Nothing used yet this month. Each provider and app you chat with shows here with its messages and costs.</source>
        <translation>Aún no se ha usado nada este mes. Cada proveedor y app con la que chateas aparece aquí con sus mensajes y costes.</translation>
    </message>
    <message>
        <source>Set the %@ rate to %@ per %@ today</source>
        <translation>Fijar hoy el tipo de cambio de %@ en %@ por %@</translation>
    </message>
    <message>
        <source>The service couldn’t be reached. Check the base URL and this computer’s internet connection, then try again.</source>
        <translation>No se pudo contactar con el servicio. Comprueba la URL base y la conexión a internet de este ordenador y vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>Bank code</source>
        <translation>Código bancario</translation>
    </message>
    <message>
        <source>Branch code</source>
        <translation>Código de sucursal</translation>
    </message>
    <message>
        <source>Dr %@ · Cr %@</source>
        <translation>D %@ · H %@</translation>
    </message>
    <message>
        <source>Dr %@ · Cr %@, %@</source>
        <translation>D %@ · H %@, %@</translation>
    </message>
    <message>
        <source>Routing</source>
        <translation>Número de ruta</translation>
    </message>
    <message>
        <source>Sort code</source>
        <translation>Código de clasificación</translation>
    </message>
    <message>
        <source>Cost of sales</source>
        <translation>Coste de ventas</translation>
    </message>
    <message>
        <source>Long-term liabilities</source>
        <translation>Pasivo no corriente</translation>
    </message>
    <message>
        <source>Operating income</source>
        <translation>Ingresos operativos</translation>
    </message>
    <message>
        <source>Other assets</source>
        <translation>Otros activos</translation>
    </message>
    <message>
        <source>%@ has entries, so it can be archived but not deleted.</source>
        <translation>%@ tiene asientos, así que se puede archivar pero no eliminar.</translation>
    </message>
    <message>
        <source>%@ is posted. Posted entries can’t be edited or deleted.</source>
        <translation>%@ está contabilizado. Los asientos contabilizados no se pueden editar ni eliminar.</translation>
    </message>
    <message>
        <source>Account code %@ is already used.</source>
        <translation>El código de cuenta %@ ya está en uso.</translation>
    </message>
    <message>
        <source>%@ can’t be the payables account bills post to.</source>
        <translation>%@ no puede ser la cuenta de proveedores a la que se registran las facturas de proveedores.</translation>
    </message>
    <message>
        <source>%@ can’t be the receivables account invoices post to.</source>
        <translation>%@ no puede ser la cuenta de clientes a la que se registran las facturas.</translation>
    </message>
    <message>
        <source>%@ can’t be where exchange gains and losses are booked.</source>
        <translation>%@ no puede ser la cuenta donde se registran las ganancias y pérdidas por tipo de cambio.</translation>
    </message>
    <message>
        <source>%@ can’t be your only bank account.</source>
        <translation>%@ no puede ser tu única cuenta bancaria.</translation>
    </message>
    <message>
        <source>%@ is the payables account bills post to, so it can’t be deleted, archived or changed to another type. Choose another account for this job in its account form first.</source>
        <translation>%@ es la cuenta de proveedores a la que se registran las facturas de proveedores, así que no se puede eliminar, archivar ni cambiar a otro tipo. Elige primero otra cuenta para esta función en su formulario de cuenta.</translation>
    </message>
    <message>
        <source>%@ is the receivables account invoices post to, so it can’t be deleted, archived or changed to another type. Choose another account for this job in its account form first.</source>
        <translation>%@ es la cuenta de clientes a la que se registran las facturas, así que no se puede eliminar, archivar ni cambiar a otro tipo. Elige primero otra cuenta para esta función en su formulario de cuenta.</translation>
    </message>
    <message>
        <source>%@ is where exchange gains and losses are booked, so it can’t be deleted, archived or changed to another type. Choose another account for this job in its account form first.</source>
        <translation>En %@ se registran las ganancias y pérdidas por tipo de cambio, así que no se puede eliminar, archivar ni cambiar a otro tipo. Elige primero otra cuenta para esta función en su formulario de cuenta.</translation>
    </message>
    <message>
        <source>%@ is your only bank account, so it can’t be deleted, archived or changed to another type. Add another bank account first.</source>
        <translation>%@ es tu única cuenta bancaria, así que no se puede eliminar, archivar ni cambiar a otro tipo. Añade primero otra cuenta bancaria.</translation>
    </message>
    <message numerus="yes">
        <source>%2$@ price is %1$ld days old</source>
        <translation>
            <numerusform>El precio de %2$@ tiene %1$ld día</numerusform>
            <numerusform>El precio de %2$@ tiene %1$ld días</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%2$@ ticked %1$ld entries against the statement</source>
        <translation>
            <numerusform>%2$@ marcó %1$ld asiento según el extracto</numerusform>
            <numerusform>%2$@ marcó %1$ld asientos según el extracto</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%2$@ ticked %1$ld entries that match %3$@</source>
        <translation>
            <numerusform>%2$@ marcó %1$ld asiento que coincide con %3$@</numerusform>
            <numerusform>%2$@ marcó %1$ld asientos que coinciden con %3$@</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Due %2$@ · %1$ld days late</source>
        <translation>
            <numerusform>Vence %2$@ · %1$ld día de retraso</numerusform>
            <numerusform>Vence %2$@ · %1$ld días de retraso</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Reached on %2$@, %1$ld days before the deadline. It has stayed there since.</source>
        <translation>
            <numerusform>Alcanzado el %2$@, %1$ld día antes del plazo. Se ha mantenido desde entonces.</numerusform>
            <numerusform>Alcanzado el %2$@, %1$ld días antes del plazo. Se ha mantenido desde entonces.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Use %2$@ · reads %1$ld rows</source>
        <translation>
            <numerusform>Usar %2$@ · lee %1$ld fila</numerusform>
            <numerusform>Usar %2$@ · lee %1$ld filas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Your saved choices for %2$@ read 0 of %1$ld rows</source>
        <translation>
            <numerusform>Tus opciones guardadas para %2$@ leen 0 de %1$ld fila</numerusform>
            <numerusform>Tus opciones guardadas para %2$@ leen 0 de %1$ld filas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>“%2$@” is already used by %1$ld holdings: the two become one.</source>
        <translation>
            <numerusform>«%2$@» ya lo usa %1$ld posición: los dos pasan a ser uno.</numerusform>
            <numerusform>«%2$@» ya lo usan %1$ld posiciones: los dos pasan a ser uno.</numerusform>
        </translation>
    </message>
    <message>
        <source>Offset account</source>
        <translation>Cuenta de contrapartida</translation>
    </message>
    <message>
        <source>%ld pt</source>
        <translation>%ld pt</translation>
    </message>
    <message>
        <source>Check the base URL. It usually ends in %@, and Kelvo adds the rest.</source>
        <translation>Revisa la URL base. Suele terminar en %@ y Kelvo añade el resto.</translation>
    </message>
    <message>
        <source>Kelvo adds %@ and %@ to it.</source>
        <translation>Kelvo le añade %@ y %@.</translation>
    </message>
    <message numerus="yes">
        <source>days [terms]</source>
        <translation>
            <numerusform>día</numerusform>
            <numerusform>días</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%2$ld of %1$ld contacts</source>
        <translation>
            <numerusform>%2$ld de %1$ld contacto</numerusform>
            <numerusform>%2$ld de %1$ld contactos</numerusform>
        </translation>
    </message>
    <message>
        <source>Void [void button]</source>
        <translation>Anular</translation>
    </message>
    <message numerus="yes">
        <source>%2$@ coins</source>
        <translation>
            <numerusform>%2$@ moneda</numerusform>
            <numerusform>%2$@ monedas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%2$@ oz</source>
        <translation>
            <numerusform>%2$@ oz</numerusform>
            <numerusform>%2$@ oz</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%2$@ properties</source>
        <translation>
            <numerusform>%2$@ inmueble</numerusform>
            <numerusform>%2$@ inmuebles</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%2$@ shares</source>
        <translation>
            <numerusform>%2$@ acción</numerusform>
            <numerusform>%2$@ acciones</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%2$@ units</source>
        <translation>
            <numerusform>%2$@ participación</numerusform>
            <numerusform>%2$@ participaciones</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ldM</source>
        <translation>
            <numerusform>%ld m</numerusform>
            <numerusform>%ld m</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>days [unit]</source>
        <translation>
            <numerusform>día</numerusform>
            <numerusform>días</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>months [unit]</source>
        <translation>
            <numerusform>mes</numerusform>
            <numerusform>meses</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>weeks [unit]</source>
        <translation>
            <numerusform>semana</numerusform>
            <numerusform>semanas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>years [unit]</source>
        <translation>
            <numerusform>año</numerusform>
            <numerusform>años</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>… last %2$@ · %1$ld runs</source>
        <translation>
            <numerusform>… última %2$@ · %1$ld ejecución</numerusform>
            <numerusform>… última %2$@ · %1$ld ejecuciones</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%2$ld of %1$ld changes on</source>
        <translation>
            <numerusform>%2$ld de %1$ld cambio activo</numerusform>
            <numerusform>%2$ld de %1$ld cambios activos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Create %2$ld due from %1$ld items</source>
        <translation>
            <numerusform>Crear %2$ld vencidos de %1$ld elemento</numerusform>
            <numerusform>Crear %2$ld vencidos de %1$ld elementos</numerusform>
        </translation>
    </message>
    <message>
        <source>Split · %@ %@</source>
        <translation>Dividido · %@ %@</translation>
    </message>
    <message>
        <source>Books closed through %@. These lines can’t change. To correct one, reopen the period in %@, or post an adjustment in an open month.</source>
        <translation>Libros cerrados hasta el %@. Estas líneas no pueden cambiar. Para corregir una, reabre el periodo en %@ o registra un ajuste en un mes abierto.</translation>
    </message>
    <message>
        <source>Fiscal year %@ · %@</source>
        <translation>Ejercicio %@ · %@</translation>
    </message>
    <message numerus="yes">
        <source>%2$ld of %1$ld accounts match · %3$ld hidden</source>
        <translation>
            <numerusform>%2$ld de %1$ld cuenta coincide · %3$ld ocultas</numerusform>
            <numerusform>%2$ld de %1$ld cuentas coinciden · %3$ld ocultas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%2$ld of %1$ld entries</source>
        <translation>
            <numerusform>%2$ld de %1$ld asiento</numerusform>
            <numerusform>%2$ld de %1$ld asientos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%2$ld of %1$ld lines match “%3$@”</source>
        <translation>
            <numerusform>%2$ld de %1$ld línea coincide con «%3$@»</numerusform>
            <numerusform>%2$ld de %1$ld líneas coinciden con «%3$@»</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%2$@ only holds %1$ld voided entries. They don’t count in balances and stay visible, crossed out, in Transactions (Show voided).</source>
        <translation>
            <numerusform>%2$@ solo contiene 1 asiento anulado. No cuenta en los saldos y sigue visible, tachado, en Transacciones (Mostrar anulados).</numerusform>
            <numerusform>%2$@ solo contiene %1$ld asientos anulados. No cuentan en los saldos y siguen visibles, tachados, en Transacciones (Mostrar anulados).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%2$@ is waiting for you: %1$ld changes</source>
        <translation>
            <numerusform>%2$@ te espera: %1$ld cambio</numerusform>
            <numerusform>%2$@ te espera: %1$ld cambios</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%2$@ made %1$ld changes</source>
        <translation>
            <numerusform>%2$@ hizo %1$ld cambio</numerusform>
            <numerusform>%2$@ hizo %1$ld cambios</numerusform>
        </translation>
    </message>
    <message>
        <source>%@ per %@ [rate]</source>
        <translation>%@ por %@</translation>
    </message>
    <message>
        <source>Spending on one account</source>
        <translation>Gasto en una cuenta</translation>
    </message>
    <message>
        <source>“%@”</source>
        <translation>«%@»</translation>
    </message>
    <message>
        <source>Cash and bank</source>
        <translation>Caja y bancos</translation>
    </message>
    <message>
        <source>Credit cards</source>
        <translation>Tarjetas de crédito</translation>
    </message>
    <message numerus="yes">
        <source>+%ld more</source>
        <translation>
            <numerusform>+%ld más</numerusform>
            <numerusform>+%ld más</numerusform>
        </translation>
    </message>
    <message>
        <source>The invoice for %@ is ready as a draft</source>
        <translation>La factura para %@ está lista como borrador</translation>
    </message>
    <message>
        <source>The invoice is ready as a draft</source>
        <translation>La factura está lista como borrador</translation>
    </message>
    <message>
        <source>Accepted · became a draft invoice</source>
        <translation>Aceptado · se convirtió en un borrador de factura</translation>
    </message>
    <message>
        <source>turned into a draft invoice</source>
        <translation>convertido en un borrador de factura</translation>
    </message>
    <message>
        <source>A tax rate must be between 0 and 100 percent.</source>
        <translation>Una tasa de impuesto debe estar entre 0 y 100 por ciento.</translation>
    </message>
    <message>
        <source>Tax code %@ is already used.</source>
        <translation>El código de impuesto %@ ya está en uso.</translation>
    </message>
    <message>
        <source>Statement layouts</source>
        <translation>Formatos de extractos</translation>
    </message>
    <message>
        <source>Trade file layouts</source>
        <translation>Formatos de archivos de operaciones</translation>
    </message>
    <message>
        <source>CSV and Excel files</source>
        <translation>Archivos CSV y Excel</translation>
    </message>
    <message>
        <source>the budget for %@</source>
        <translation>el presupuesto de %@</translation>
    </message>
    <message>
        <source>Approval of “%@”</source>
        <translation>Aprobación de «%@»</translation>
    </message>
    <message>
        <source>Another program changed “%@” on disk, and it no longer holds books. Your changes are kept here: save them under another name with Export a Copy.</source>
        <translation>Otro programa cambió «%@» en el disco y ya no contiene libros. Tus cambios se conservan aquí: guárdalos con otro nombre con Exportar una copia.</translation>
    </message>
    <message>
        <source>Uses %@ through %@. What it reads from these books is sent there.</source>
        <translation>Usa %@ a través de %@. Lo que lee de estos libros se envía allí.</translation>
    </message>
    <message>
        <source>Sidebar</source>
        <translation>Barra lateral</translation>
    </message>
    <message>
        <source>Enter a limit above zero.</source>
        <translation>Introduce un límite mayor que cero.</translation>
    </message>
    <message>
        <source>Waiting for the keyring. If it asks for its password, type it there.</source>
        <translation>Esperando al llavero. Si pide su contraseña, escríbela allí.</translation>
    </message>
    <message>
        <source>Connection failed</source>
        <translation>Conexión fallida</translation>
    </message>
    <message>
        <source>This picture file is incomplete: it ends before the picture does. Choose the whole file of your logo.</source>
        <translation>Este archivo de imagen está incompleto: termina antes que la imagen. Elige el archivo completo de tu logotipo.</translation>
    </message>
    <message>
        <source>Undoing would remove %1$@, which %2$@ still uses. Change or undo %2$@ first.</source>
        <translation>Deshacer eliminaría %1$@, que %2$@ todavía usa. Cambia o deshaz %2$@ primero.</translation>
    </message>
    <message>
        <source>%@ is now the number of another record. Undoing this would give two records the same number.</source>
        <translation>%@ es ahora el número de otro registro. Deshacer esto daría el mismo número a dos registros.</translation>
    </message>
    <message>
        <source>Restored the backup of %@</source>
        <translation>Se restauró la copia de seguridad del %@</translation>
    </message>
    <message>
        <source>Restored a backup</source>
        <translation>Se restauró una copia de seguridad</translation>
    </message>
    <message>
        <source>Add an Accounts Payable account to the chart to save a repeating bill.</source>
        <translation>Añade una cuenta de Cuentas por pagar al plan de cuentas para guardar una factura de proveedor periódica.</translation>
    </message>
    <message>
        <source>Add an Accounts Receivable account to the chart to save a repeating invoice.</source>
        <translation>Añade una cuenta de Cuentas por cobrar al plan de cuentas para guardar una factura periódica.</translation>
    </message>
    <message>
        <source>%@ has trades, so its type and currency can’t change.</source>
        <translation>%@ tiene operaciones, así que su tipo y su moneda no pueden cambiar.</translation>
    </message>
    <message>
        <source>It was deleted while this editor was open, so nothing was saved.</source>
        <translation>Se eliminó mientras este editor estaba abierto, así que no se guardó nada.</translation>
    </message>
    <message>
        <source>That account already has a limit.</source>
        <translation>Esa cuenta ya tiene un límite.</translation>
    </message>
    <message>
        <source>A file of that name is already beside the PDF. The tax lines CSV takes its place.</source>
        <translation>Ya hay un archivo con ese nombre junto al PDF. El CSV de las líneas de impuestos ocupa su lugar.</translation>
    </message>
    <message>
        <source>Plain text: the password protects the PDF only</source>
        <translation>Texto sin cifrar: la contraseña solo protege el PDF</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Reemplazar</translation>
    </message>
    <message>
        <source>Replace “%@”?</source>
        <translation>¿Reemplazar «%@»?</translation>
    </message>
    <message>
        <source>This tax return was deleted, so there is nothing to export.</source>
        <translation>Esta declaración de impuestos se eliminó, así que no hay nada que exportar.</translation>
    </message>
    <message numerus="yes">
        <source>Run %ld recurring items due by today?</source>
        <translation>
            <numerusform>¿Ejecutar %ld elemento recurrente vencido hasta hoy?</numerusform>
            <numerusform>¿Ejecutar %ld elementos recurrentes vencidos hasta hoy?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld are posted or issued at once; the rest become drafts.</source>
        <translation>
            <numerusform>%ld se registra o emite al instante; el resto quedan como borradores.</numerusform>
            <numerusform>%ld se registran o emiten al instante; el resto quedan como borradores.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>All %ld are posted or issued at once.</source>
        <translation>
            <numerusform>Se registra o emite al instante.</numerusform>
            <numerusform>Los %ld se registran o emiten al instante.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Run %ld items</source>
        <translation>
            <numerusform>Ejecutar %ld elemento</numerusform>
            <numerusform>Ejecutar %ld elementos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%2$@ pts vs prior %1$ld mo</source>
        <translation>
            <numerusform>%2$@ pts vs. %1$ld mes previo</numerusform>
            <numerusform>%2$@ pts vs. %1$ld meses previos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%2$@ vs prior %1$ld mo</source>
        <translation>
            <numerusform>%2$@ vs. %1$ld mes previo</numerusform>
            <numerusform>%2$@ vs. %1$ld meses previos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld-mo avg</source>
        <translation>
            <numerusform>Prom. %ld mes</numerusform>
            <numerusform>Prom. %ld meses</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld draft entries to confirm in Transactions</source>
        <translation>
            <numerusform>%ld borrador de asiento por confirmar en Transacciones</numerusform>
            <numerusform>%ld borradores de asiento por confirmar en Transacciones</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld entries recorded now</source>
        <translation>
            <numerusform>%ld asiento registrado ahora</numerusform>
            <numerusform>%ld asientos registrados ahora</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld invoices issued</source>
        <translation>
            <numerusform>%ld factura emitida</numerusform>
            <numerusform>%ld facturas emitidas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld bills entered</source>
        <translation>
            <numerusform>%ld factura de proveedor registrada</numerusform>
            <numerusform>%ld facturas de proveedor registradas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld draft invoices or bills</source>
        <translation>
            <numerusform>%ld borrador de factura o factura de proveedor</numerusform>
            <numerusform>%ld borradores de facturas o facturas de proveedores</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld entries use this account (balance %@), so it can’t be deleted. Archive it instead: its history stays in your reports.</source>
        <translation>
            <numerusform>%ld asiento usa esta cuenta (saldo %@), así que no se puede eliminar. Archívala en su lugar: su historial se mantiene en tus informes.</numerusform>
            <numerusform>%ld asientos usan esta cuenta (saldo %@), así que no se puede eliminar. Archívala en su lugar: su historial se mantiene en tus informes.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%2$ld of %1$ld entries are on this statement.</source>
        <translation>
            <numerusform>%2$ld de %1$ld asiento está en este extracto.</numerusform>
            <numerusform>%2$ld de %1$ld asientos están en este extracto.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%2$ld of %1$ld months</source>
        <translation>
            <numerusform>%2$ld de %1$ld mes</numerusform>
            <numerusform>%2$ld de %1$ld meses</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld statement lines have no entry (%@). They’re in the summary, ready to add.</source>
        <translation>
            <numerusform>%ld línea del extracto no tiene asiento (%@). Está en el resumen, lista para añadir.</numerusform>
            <numerusform>%ld líneas del extracto no tienen asiento (%@). Están en el resumen, listas para añadir.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Found %ld models at %@. Prices aren’t listed there: add them so costs and the monthly limit work.</source>
        <translation>
            <numerusform>Se encontró %ld modelo en %@. Allí no figuran los precios: añádelos para que funcionen los costes y el límite mensual.</numerusform>
            <numerusform>Se encontraron %ld modelos en %@. Allí no figuran los precios: añádelos para que funcionen los costes y el límite mensual.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Found dates, descriptions and amounts in %2$ld of %1$ld rows</source>
        <translation>
            <numerusform>Se encontraron fechas, descripciones e importes en %2$ld de %1$ld fila</numerusform>
            <numerusform>Se encontraron fechas, descripciones e importes en %2$ld de %1$ld filas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Not listed: %ld holdings valued at cost (%@).</source>
        <translation>
            <numerusform>No aparece: %ld posición valorada al coste (%@).</numerusform>
            <numerusform>No aparecen: %ld posiciones valoradas al coste (%@).</numerusform>
        </translation>
    </message>
    <message>
        <source>Settings sections</source>
        <translation>Secciones de ajustes</translation>
    </message>
    <message>
        <source>Discard your changes?</source>
        <translation>¿Descartar los cambios?</translation>
    </message>
    <message>
        <source>What you typed hasn’t been saved.</source>
        <translation>Lo que has escrito no se ha guardado.</translation>
    </message>
    <message>
        <source>Type the payment terms as a whole number of days.</source>
        <translation>Escribe las condiciones de pago como un número entero de días.</translation>
    </message>
    <message>
        <source>%@ fixes the separators for all its invoices, so this %@ quote is written %@, not %@.</source>
        <translation>%@ fija los separadores de todas sus facturas, así que este presupuesto en %@ se escribe %@, no %@.</translation>
    </message>
    <message>
        <source>This quote is in %@ and %@, so amounts are written %@.</source>
        <translation>Este presupuesto está en %@ y %@, así que los importes se escriben %@.</translation>
    </message>
    <message>
        <source>Rate [exchange]</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Nothing was held to sell then. Is a buy missing from the file?</source>
        <translation>Entonces no tenías nada que vender. ¿Falta una compra en el archivo?</translation>
    </message>
    <message>
        <source>Nothing held to sell on this date</source>
        <translation>No tienes nada que vender en esta fecha</translation>
    </message>
    <message>
        <source>Could not read the details of the file “%@”: %@.</source>
        <translation>No se pudieron leer los detalles del archivo «%@»: %@.</translation>
    </message>
    <message>
        <source>Could not read the file “%@”: %@.</source>
        <translation>No se pudo leer el archivo «%@»: %@.</translation>
    </message>
    <message>
        <source>Could not write the file “%@”: %@.</source>
        <translation>No se pudo escribir el archivo «%@»: %@.</translation>
    </message>
    <message>
        <source>a part of its path is a file, not a folder</source>
        <translation>una parte de su ruta es un archivo, no una carpeta</translation>
    </message>
    <message>
        <source>another program changed it while it was being read. Try again</source>
        <translation>otro programa lo cambió mientras se leía. Vuelve a intentarlo</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>es una carpeta</translation>
    </message>
    <message>
        <source>it is a folder, a pipe or a device, not a file, so it was not read</source>
        <translation>es una carpeta, una tubería o un dispositivo, no un archivo, así que no se leyó</translation>
    </message>
    <message>
        <source>it is larger than this program can read</source>
        <translation>es más grande de lo que este programa puede leer</translation>
    </message>
    <message>
        <source>no space is left on the disk</source>
        <translation>no queda espacio en el disco</translation>
    </message>
    <message>
        <source>no such file or folder</source>
        <translation>no existe ese archivo o carpeta</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>permiso denegado</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>el disco es de solo lectura</translation>
    </message>
    <message>
        <source>Connected, but the model can’t use tools</source>
        <translation>Conectado, pero el modelo no puede usar herramientas</translation>
    </message>
    <message>
        <source>Only this report’s figures and period, sent to %@. No tools, no other data from your books.</source>
        <translation>Solo las cifras y el período de este informe, enviados a %@. Sin herramientas ni otros datos de tus libros.</translation>
    </message>
    <message numerus="yes">
        <source>Connected · tools work · %ld models found</source>
        <translation>
            <numerusform>Conectado · las herramientas funcionan · %ld modelo encontrado</numerusform>
            <numerusform>Conectado · las herramientas funcionan · %ld modelos encontrados</numerusform>
        </translation>
    </message>
    <message>
        <source>turn on its lock</source>
        <translation>activar su bloqueo</translation>
    </message>
    <message>
        <source>Tax deadline · %@ · filed</source>
        <translation>Plazo fiscal · %@ · presentada</translation>
    </message>
    <message>
        <source>Tax deadline · %@ · paid</source>
        <translation>Plazo fiscal · %@ · pagada</translation>
    </message>
    <message>
        <source>Tax deadline · %@ · part paid</source>
        <translation>Plazo fiscal · %@ · pagada en parte</translation>
    </message>
    <message>
        <source>Tax deadline · %@ · refunded</source>
        <translation>Plazo fiscal · %@ · reembolsada</translation>
    </message>
    <message>
        <source>Scenario</source>
        <translation>Escenario</translation>
    </message>
    <message>
        <source>Your forecast with “%@” applied, for the next 12 months.</source>
        <translation>Tu previsión con «%@» aplicado, para los próximos 12 meses.</translation>
    </message>
    <message>
        <source>Enter an exchange rate above zero.</source>
        <translation>Introduce un tipo de cambio mayor que cero.</translation>
    </message>
    <message numerus="yes">
        <source>%ld rows are balance or total lines and will be skipped: %@</source>
        <translation>
            <numerusform>%ld fila es una línea de saldo o total y se omitirá: %@</numerusform>
            <numerusform>%ld filas son líneas de saldo o total y se omitirán: %@</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld rows are not booked yet and will be skipped: %@</source>
        <translation>
            <numerusform>%ld fila aún no está contabilizada y se omitirá: %@</numerusform>
            <numerusform>%ld filas aún no están contabilizadas y se omitirán: %@</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld rows have an amount of 0.00 and will be skipped: %@</source>
        <translation>
            <numerusform>%ld fila tiene un importe de 0,00 y se omitirá: %@</numerusform>
            <numerusform>%ld filas tienen un importe de 0,00 y se omitirán: %@</numerusform>
        </translation>
    </message>
    <message>
        <source>Bag</source>
        <translation>Bolsa</translation>
    </message>
    <message>
        <source>Briefcase</source>
        <translation>Maletín</translation>
    </message>
    <message>
        <source>Building</source>
        <translation>Edificio</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Cámara</translation>
    </message>
    <message>
        <source>Cup and saucer</source>
        <translation>Taza y platillo</translation>
    </message>
    <message>
        <source>Delivery truck</source>
        <translation>Camión de reparto</translation>
    </message>
    <message>
        <source>Globe</source>
        <translation>Globo</translation>
    </message>
    <message>
        <source>Graduation cap</source>
        <translation>Birrete</translation>
    </message>
    <message>
        <source>Heart</source>
        <translation>Corazón</translation>
    </message>
    <message>
        <source>Leaf</source>
        <translation>Hoja</translation>
    </message>
    <message>
        <source>Lightning bolt</source>
        <translation>Rayo</translation>
    </message>
    <message>
        <source>Music note</source>
        <translation>Nota musical</translation>
    </message>
    <message>
        <source>Paint palette</source>
        <translation>Paleta de pintura</translation>
    </message>
    <message>
        <source>Paper plane</source>
        <translation>Avión de papel</translation>
    </message>
    <message>
        <source>Scissors</source>
        <translation>Tijeras</translation>
    </message>
    <message>
        <source>Shop front</source>
        <translation>Escaparate</translation>
    </message>
    <message>
        <source>Star</source>
        <translation>Estrella</translation>
    </message>
    <message>
        <source>Stethoscope</source>
        <translation>Estetoscopio</translation>
    </message>
    <message>
        <source>When the description contains</source>
        <translation>Cuando la descripción contiene</translation>
    </message>
    <message>
        <source>Wrench</source>
        <translation>Llave inglesa</translation>
    </message>
    <message>
        <source>Year: %@</source>
        <translation>Año: %@</translation>
    </message>
    <message>
        <source>Not imported</source>
        <translation>No se importa</translation>
    </message>
    <message>
        <source>The statement through %@ is already reconciled. Start a statement that ends after it, or reopen that one.</source>
        <translation>El extracto hasta el %@ ya está conciliado. Empieza un extracto que termine después o vuelve a abrir ese.</translation>
    </message>
    <message>
        <source>Changed the reconciliation of %@ to %@</source>
        <translation>Cambió la conciliación de %@ al %@</translation>
    </message>
    <message>
        <source>Changed the tax return for %@</source>
        <translation>Cambió la declaración de impuestos de %@</translation>
    </message>
    <message>
        <source>Filed the tax return for %@</source>
        <translation>Presentó la declaración de impuestos de %@</translation>
    </message>
    <message>
        <source>Finished on</source>
        <translation>Terminada el</translation>
    </message>
    <message>
        <source>Reconciled %@ to %@</source>
        <translation>Concilió %@ al %@</translation>
    </message>
    <message>
        <source>Removed the filing of the tax return for %@</source>
        <translation>Quitó la presentación de la declaración de impuestos de %@</translation>
    </message>
    <message>
        <source>Removed the reconciliation of %@ to %@</source>
        <translation>Quitó la conciliación de %@ al %@</translation>
    </message>
    <message>
        <source>Reopened the reconciliation of %@ to %@</source>
        <translation>Reabrió la conciliación de %@ al %@</translation>
    </message>
    <message>
        <source>Started reconciling %@ to %@</source>
        <translation>Empezó a conciliar %@ al %@</translation>
    </message>
    <message>
        <source>Statement date</source>
        <translation>Fecha del extracto</translation>
    </message>
    <message>
        <source>Ticked lines</source>
        <translation>Líneas marcadas</translation>
    </message>
    <message>
        <source>Ticked lines in the reconciliation of %@ to %@</source>
        <translation>Marcó líneas en la conciliación de %@ al %@</translation>
    </message>
    <message>
        <source>Unticked lines in the reconciliation of %@ to %@</source>
        <translation>Desmarcó líneas en la conciliación de %@ al %@</translation>
    </message>
    <message>
        <source>a bank account</source>
        <translation>una cuenta bancaria</translation>
    </message>
    <message numerus="yes">
        <source>Imported %ld entries from %@</source>
        <translation>
            <numerusform>Importó %ld asiento de %@</numerusform>
            <numerusform>Importó %ld asientos de %@</numerusform>
        </translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Negro</translation>
    </message>
    <message>
        <source>Indigo</source>
        <translation>Índigo</translation>
    </message>
    <message>
        <source>Light blue</source>
        <translation>Azul claro</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Verde azulado</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Blanco</translation>
    </message>
    <message>
        <source>A secure connection couldn’t be made: the service’s certificate isn’t trusted on this computer, or something on the network is in the way.</source>
        <translation>No se pudo establecer una conexión segura: el certificado del servicio no es de confianza en este ordenador, o algo en la red se interpone.</translation>
    </message>
    <message>
        <source>That address isn’t valid. It should start with https:// (or http:// on this computer).</source>
        <translation>Esa dirección no es válida. Debe empezar por https:// (o http:// en este ordenador).</translation>
    </message>
    <message>
        <source>The connection broke off before the service answered. Check this computer’s internet connection, then try again.</source>
        <translation>La conexión se cortó antes de que el servicio respondiera. Comprueba la conexión a internet de este ordenador y vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>%@ ’%@ [a quarter and its year’s last two digits]</source>
        <translation>%@ ’%@</translation>
    </message>
    <message>
        <source>%@ ’%@ [a month and its year’s last two digits]</source>
        <translation>%@ ’%@</translation>
    </message>
    <message>
        <source>Growth</source>
        <translation>Crecimiento</translation>
    </message>
    <message>
        <source>Operations</source>
        <translation>Operaciones</translation>
    </message>
    <message>
        <source>People</source>
        <translation>Personal</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Resultados</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>&amp;Workspace</source>
        <translation>Espacio de &amp;trabajo</translation>
    </message>
    <message>
        <source>&amp;Agent</source>
        <translation>A&amp;gente</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Mensaje</translation>
    </message>
    <message>
        <source>%@ can connect this time. Ask it to try again.</source>
        <translation>%@ puede conectarse esta vez. Pídele que lo intente de nuevo.</translation>
    </message>
    <message>
        <source>Allow this connection</source>
        <translation>Permitir esta conexión</translation>
    </message>
    <message>
        <source>Can’t be recognised</source>
        <translation>No se puede reconocer</translation>
    </message>
    <message>
        <source>Kelvo can’t tell which program this is, so it can’t remember your answer. Allow it only if you just started it yourself.</source>
        <translation>Kelvo no puede saber qué programa es, así que no puede recordar tu respuesta. Permítelo solo si acabas de iniciarlo tú.</translation>
    </message>
    <message>
        <source>Run by</source>
        <translation>Ejecutado por</translation>
    </message>
    <message>
        <source>This program changed since you allowed it. Allow it only if you just updated it.</source>
        <translation>Este programa ha cambiado desde que lo permitiste. Permítelo solo si acabas de actualizarlo.</translation>
    </message>
    <message>
        <source>Return %@ to draft?</source>
        <translation>¿Devolver %@ a borrador?</translation>
    </message>
    <message>
        <source>Undoing makes it a draft again, so it no longer counts in the books. To keep a trace, void it instead.</source>
        <translation>Deshacerlo lo vuelve a dejar como borrador, así que deja de contar en los libros. Para dejar rastro, anúlalo en su lugar.</translation>
    </message>
    <message>
        <source>Return to draft</source>
        <translation>Devolver a borrador</translation>
    </message>
    <message>
        <source>Issued credit note %@ on %@</source>
        <translation>Se emitió la nota de crédito %@ sobre %@</translation>
    </message>
    <message>
        <source>Issued credit note %@</source>
        <translation>Se emitió la nota de crédito %@</translation>
    </message>
    <message>
        <source>Finished on %@</source>
        <translation>Terminada el %@</translation>
    </message>
    <message>
        <source>Already held</source>
        <translation>Ya en cartera</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Desdoblamiento</translation>
    </message>
    <message>
        <source>Revaluation</source>
        <translation>Revalorización</translation>
    </message>
    <message>
        <source>Pick an end date after %@</source>
        <translation>Elige una fecha de fin posterior al %@</translation>
    </message>
    <message numerus="yes">
        <source>%ld ticked by you</source>
        <translation>
            <numerusform>%ld marcado por ti</numerusform>
            <numerusform>%ld marcados por ti</numerusform>
        </translation>
    </message>
    <message>
        <source>Scale: %@</source>
        <translation>Escala: %@</translation>
    </message>
    <message>
        <source>Your answer holds for this connection only. Kelvo asks again the next time this program connects.</source>
        <translation>Tu respuesta vale solo para esta conexión. Kelvo vuelve a preguntar la próxima vez que este programa se conecte.</translation>
    </message>
    <message>
        <source>Another line asks for a rule for “%@” with %@. Only this one is saved.</source>
        <translation>Otra línea pide una regla para «%@» con %@. Solo se guarda esta.</translation>
    </message>
    <message>
        <source>Include [statement line]</source>
        <translation>Incluir</translation>
    </message>
    <message>
        <source>The rule for “%@” is saved from another line, with %@. Tick this one to save it instead.</source>
        <translation>La regla para «%@» se guarda desde otra línea, con %@. Marca esta para guardarla en su lugar.</translation>
    </message>
    <message>
        <source>Your rules already have “%@”, with %@. It stays as it is.</source>
        <translation>Tus reglas ya tienen «%@», con %@. Se queda como está.</translation>
    </message>
    <message>
        <source>%@ stopped answering at %@ before it replied. Check that it’s still running, then try again.</source>
        <translation>%1$@ dejó de responder en %2$@ antes de contestar. Comprueba que sigue en marcha y vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>Nothing answers at %@. Check that %@ is running and its server is started, then try again.</source>
        <translation>Nada responde en %1$@. Comprueba que %2$@ está en marcha y que su servidor se ha iniciado, y vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>Another program changed “%@”, and it no longer holds books.</source>
        <translation>Otro programa cambió «%@» y ya no contiene libros.</translation>
    </message>
    <message>
        <source>Another program keeps changing “%@”. Try again in a moment.</source>
        <translation>Otro programa sigue cambiando «%@». Inténtalo de nuevo en un momento.</translation>
    </message>
    <message>
        <source>Another program put other books in “%@”.</source>
        <translation>Otro programa puso otros libros en «%@».</translation>
    </message>
    <message>
        <source>Recorded a payment on the tax return for %@</source>
        <translation>Registró un pago en la declaración de impuestos de %@</translation>
    </message>
    <message>
        <source>Recorded a refund on the tax return for %@</source>
        <translation>Registró un reembolso en la declaración de impuestos de %@</translation>
    </message>
    <message>
        <source>Reconciliation of %@ to %@</source>
        <translation>Conciliación de %@ al %@</translation>
    </message>
    <message>
        <source>the reconciliation of %@ to %@</source>
        <translation>la conciliación de %@ al %@</translation>
    </message>
    <message>
        <source>Tax return for %@</source>
        <translation>Declaración de impuestos de %@</translation>
    </message>
    <message>
        <source>the tax return for %@</source>
        <translation>la declaración de impuestos de %@</translation>
    </message>
    <message>
        <source>Budget for %@</source>
        <translation>Presupuesto de %@</translation>
    </message>
    <message>
        <source>%@ credited of %@</source>
        <translation>%@ acreditado de %@</translation>
    </message>
    <message>
        <source>%@ received and %@ credited of %@</source>
        <translation>%@ recibido y %@ acreditado de %@</translation>
    </message>
    <message>
        <source>%@ paid and %@ credited of %@</source>
        <translation>%@ pagado y %@ acreditado de %@</translation>
    </message>
    <message>
        <source>Part credited</source>
        <translation>Acreditada en parte</translation>
    </message>
    <message>
        <source>Months: %@</source>
        <translation>Meses: %@</translation>
    </message>
    <message>
        <source>current step</source>
        <translation>paso actual</translation>
    </message>
    <message>
        <source>to come</source>
        <translation>pendiente</translation>
    </message>
    <message>
        <source>next</source>
        <translation>a continuación</translation>
    </message>
    <message>
        <source>Paid %@ [money in]</source>
        <translation>Cobrada el %@</translation>
    </message>
    <message>
        <source>Paid [invoices tab]</source>
        <translation>Cobradas</translation>
    </message>
    <message>
        <source>Paid [money in]</source>
        <translation>Cobrada</translation>
    </message>
    <message>
        <source>Paid in full [money in]</source>
        <translation>Cobrada por completo</translation>
    </message>
    <message>
        <source>Paid in full on %@ [money in]</source>
        <translation>Cobrada por completo el %@</translation>
    </message>
    <message>
        <source>Paid last 30 days [money in]</source>
        <translation>Cobrado en los últimos 30 días</translation>
    </message>
    <message>
        <source>Part paid [money in]</source>
        <translation>Cobrada en parte</translation>
    </message>
    <message>
        <source>Record payment [money in]</source>
        <translation>Registrar cobro</translation>
    </message>
    <message>
        <source>Record payment… [money in]</source>
        <translation>Registrar cobro…</translation>
    </message>
    <message>
        <source>Recorded a payment on %@ [money in]</source>
        <translation>Se registró un cobro en %@</translation>
    </message>
    <message>
        <source>Sales [holdings sold]</source>
        <translation>Ventas</translation>
    </message>
    <message>
        <source>Sales tax [tax style]</source>
        <translation>Impuesto sobre ventas</translation>
    </message>
    <message>
        <source>Unpaid [invoices tab]</source>
        <translation>Pendientes de cobro</translation>
    </message>
    <message>
        <source>Left after this payment [money in]</source>
        <translation>Pendiente tras este cobro</translation>
    </message>
    <message>
        <source>Marks %@ paid [money in]</source>
        <translation>Marca %@ como cobrada</translation>
    </message>
    <message>
        <source>No payments yet [money in]</source>
        <translation>Aún no hay cobros</translation>
    </message>
    <message>
        <source>Payments [money in]</source>
        <translation>Cobros</translation>
    </message>
    <message>
        <source>Payments and credits [money in]</source>
        <translation>Cobros y notas de crédito</translation>
    </message>
    <message>
        <source>This payment [money in]</source>
        <translation>Este cobro</translation>
    </message>
    <message>
        <source>paid in full [money in]</source>
        <translation>cobrada por completo</translation>
    </message>
    <message>
        <source>Input price · %@</source>
        <translation>Precio de entrada · %@</translation>
    </message>
    <message>
        <source>Model name</source>
        <translation>Nombre del modelo</translation>
    </message>
    <message>
        <source>Output price · %@</source>
        <translation>Precio de salida · %@</translation>
    </message>
    <message>
        <source>Investment income</source>
        <translation>Ingresos de inversiones</translation>
    </message>
    <message>
        <source>Opening balance equity</source>
        <translation>Patrimonio neto de apertura</translation>
    </message>
    <message>
        <source>Realized gains and losses</source>
        <translation>Ganancias y pérdidas realizadas</translation>
    </message>
    <message>
        <source>Tax withheld on investment income</source>
        <translation>Retenciones sobre ingresos de inversiones</translation>
    </message>
    <message>
        <source>Unrealized gains and losses</source>
        <translation>Ganancias y pérdidas no realizadas</translation>
    </message>
    <message>
        <source>Value [worth]</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>These books can only be read here: Kelvo can’t save in their folder. To change them, export a copy to a folder you can write to and open the copy.</source>
        <translation>Estos libros solo se pueden leer aquí: Kelvo no puede guardar en su carpeta. Para modificarlos, exporta una copia a una carpeta en la que puedas escribir y abre la copia.</translation>
    </message>
    <message>
        <source>Adjustments</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Alerts</source>
        <translation>Avisos</translation>
    </message>
    <message>
        <source>Attached file</source>
        <translation>Archivo adjunto</translation>
    </message>
    <message>
        <source>Attached to</source>
        <translation>Adjunto a</translation>
    </message>
    <message>
        <source>Bill numbers</source>
        <translation>Números de facturas de proveedor</translation>
    </message>
    <message>
        <source>Closing screen shown</source>
        <translation>Pantalla final mostrada</translation>
    </message>
    <message>
        <source>Converted to</source>
        <translation>Convertido en</translation>
    </message>
    <message>
        <source>Count from the start</source>
        <translation>Contar desde el inicio</translation>
    </message>
    <message>
        <source>Deadline</source>
        <translation>Fecha límite</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <source>Done by</source>
        <translation>Hecho por</translation>
    </message>
    <message>
        <source>Drafted by</source>
        <translation>Redactado por</translation>
    </message>
    <message>
        <source>Drafted on</source>
        <translation>Redactado el</translation>
    </message>
    <message>
        <source>Entry numbers</source>
        <translation>Números de asiento</translation>
    </message>
    <message>
        <source>Exchange rate</source>
        <translation>Tipo de cambio</translation>
    </message>
    <message>
        <source>Files handed over</source>
        <translation>Archivos entregados</translation>
    </message>
    <message>
        <source>Filing schedule</source>
        <translation>Periodicidad de declaración</translation>
    </message>
    <message>
        <source>Income tax paid</source>
        <translation>Impuesto sobre la renta pagado</translation>
    </message>
    <message>
        <source>Income type</source>
        <translation>Tipo de ingreso</translation>
    </message>
    <message>
        <source>Interest rate</source>
        <translation>Tipo de interés</translation>
    </message>
    <message>
        <source>Investment income account</source>
        <translation>Cuenta de ingresos de inversiones</translation>
    </message>
    <message>
        <source>Invoice numbers</source>
        <translation>Números de factura</translation>
    </message>
    <message>
        <source>Linked to an entry</source>
        <translation>Vinculado a un asiento</translation>
    </message>
    <message>
        <source>Made through</source>
        <translation>Generado hasta</translation>
    </message>
    <message>
        <source>Marked done</source>
        <translation>Marcados como hechos</translation>
    </message>
    <message>
        <source>Number of times</source>
        <translation>Número de veces</translation>
    </message>
    <message>
        <source>Prepared by</source>
        <translation>Preparado por</translation>
    </message>
    <message>
        <source>Prices</source>
        <translation>Precios</translation>
    </message>
    <message>
        <source>Quote status</source>
        <translation>Estado del presupuesto</translation>
    </message>
    <message>
        <source>Realized gains account</source>
        <translation>Cuenta de ganancias/pérdidas realizadas</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Informe</translation>
    </message>
    <message>
        <source>Setup checklist</source>
        <translation>Lista de configuración</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Start again each year from</source>
        <translation>Empezar de nuevo cada año desde</translation>
    </message>
    <message>
        <source>Start date</source>
        <translation>Fecha de inicio</translation>
    </message>
    <message>
        <source>Starting value</source>
        <translation>Valor inicial</translation>
    </message>
    <message>
        <source>Statement file</source>
        <translation>Archivo del extracto</translation>
    </message>
    <message>
        <source>Tax account</source>
        <translation>Cuenta del impuesto</translation>
    </message>
    <message>
        <source>Tax rate</source>
        <translation>Tipo impositivo</translation>
    </message>
    <message>
        <source>Times used</source>
        <translation>Veces usada</translation>
    </message>
    <message>
        <source>Unmatched statement lines</source>
        <translation>Líneas del extracto sin casar</translation>
    </message>
    <message>
        <source>Unrealized gains account</source>
        <translation>Cuenta de ganancias/pérdidas no realizadas</translation>
    </message>
    <message>
        <source>Value at the start</source>
        <translation>Valor al inicio</translation>
    </message>
    <message>
        <source>Value changes</source>
        <translation>Cambios de valor</translation>
    </message>
    <message>
        <source>Withheld tax account</source>
        <translation>Cuenta de retenciones</translation>
    </message>
    <message>
        <source>Bought %@ · %@</source>
        <translation>Compra de %@ · %@</translation>
    </message>
    <message>
        <source>Changed a trade of %@</source>
        <translation>Se cambió una operación de %@</translation>
    </message>
    <message>
        <source>Recorded %@ held at the start · %@</source>
        <translation>Se registró la tenencia inicial de %@ · %@</translation>
    </message>
    <message>
        <source>Recorded %@ in the reconciliation of %@ to %@</source>
        <translation>Se registró %@ en la conciliación de %@ al %@</translation>
    </message>
    <message>
        <source>Recorded a fee on %@</source>
        <translation>Se registró una comisión de %@</translation>
    </message>
    <message>
        <source>Recorded a split of %@</source>
        <translation>Se registró un desdoblamiento de %@</translation>
    </message>
    <message>
        <source>Recorded income from %@</source>
        <translation>Se registró un ingreso de %@</translation>
    </message>
    <message>
        <source>Removed a trade of %@</source>
        <translation>Se eliminó una operación de %@</translation>
    </message>
    <message>
        <source>Sold %@ · %@</source>
        <translation>Venta de %@ · %@</translation>
    </message>
    <message>
        <source>a holding</source>
        <translation>una posición</translation>
    </message>
    <message numerus="yes">
        <source>Made %ld from recurring items</source>
        <translation>
            <numerusform>Se creó %ld a partir de elementos recurrentes</numerusform>
            <numerusform>Se crearon %ld a partir de elementos recurrentes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Made %ld from the recurring item “%@”</source>
        <translation>
            <numerusform>Se creó %ld a partir del elemento recurrente «%@»</numerusform>
            <numerusform>Se crearon %ld a partir del elemento recurrente «%@»</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Recorded %ld entries in the reconciliation of %@ to %@</source>
        <translation>
            <numerusform>Se registró %ld asiento en la conciliación de %@ al %@</numerusform>
            <numerusform>Se registraron %ld asientos en la conciliación de %@ al %@</numerusform>
        </translation>
    </message>
    <message>
        <source>%@ %@ per %@</source>
        <translation>%@ %@ por %@</translation>
    </message>
    <message>
        <source>From [month]</source>
        <translation>Desde</translation>
    </message>
    <message>
        <source>Into [import]</source>
        <translation>En</translation>
    </message>
    <message>
        <source>Total %@ [group]</source>
        <translation>Total %@</translation>
    </message>
    <message>
        <source>Change [difference]</source>
        <translation>Variación</translation>
    </message>
    <message>
        <source>Redid: %@</source>
        <translation>Se rehízo: %@</translation>
    </message>
    <message>
        <source>Other expenses [account group]</source>
        <translation>Gastos financieros</translation>
    </message>
    <message>
        <source>Other income [account group]</source>
        <translation>Ingresos financieros</translation>
    </message>
    <message>
        <source>Added %@ [revaluation]</source>
        <translation>Se añadió %@</translation>
    </message>
    <message>
        <source>Changed %@ [accounts used by invoices and bills]</source>
        <translation>Se cambiaron %@</translation>
    </message>
    <message>
        <source>Changed %@ [business details]</source>
        <translation>Se cambiaron %@</translation>
    </message>
    <message>
        <source>Changed %@ [closing date]</source>
        <translation>Se cambió %@</translation>
    </message>
    <message>
        <source>Changed %@ [exchange rates]</source>
        <translation>Se cambiaron %@</translation>
    </message>
    <message>
        <source>Changed %@ [investment settings]</source>
        <translation>Se cambiaron %@</translation>
    </message>
    <message>
        <source>Changed %@ [numbering]</source>
        <translation>Se cambió %@</translation>
    </message>
    <message>
        <source>Changed %@ [revaluation]</source>
        <translation>Se cambió %@</translation>
    </message>
    <message>
        <source>Changed %@ [setup checklist]</source>
        <translation>Se cambió %@</translation>
    </message>
    <message>
        <source>Changed %@ [statement layouts]</source>
        <translation>Se cambiaron %@</translation>
    </message>
    <message>
        <source>Changed %@ [tax settings]</source>
        <translation>Se cambiaron %@</translation>
    </message>
    <message>
        <source>Changed %@ [trade file layouts]</source>
        <translation>Se cambiaron %@</translation>
    </message>
    <message>
        <source>Changed %@ [workspace name]</source>
        <translation>Se cambió %@</translation>
    </message>
    <message>
        <source>Removed %@ [revaluation]</source>
        <translation>Se eliminó %@</translation>
    </message>
    <message>
        <source>Undone [a change]</source>
        <translation>Deshecho</translation>
    </message>
    <message>
        <source>%@ owed [a tax]</source>
        <translation>%@ a pagar</translation>
    </message>
    <message>
        <source>%@ statement</source>
        <translation>Extracto de %@</translation>
    </message>
    <message>
        <source>The books file “%@” can only be read here: Kelvo may not write in its folder (a read-only disk or share, or a folder without write permission), so changes to these books can’t be saved. To change them, copy the file to a folder you can write to and open the copy.</source>
        <translation>El archivo de libros «%@» solo se puede leer aquí: Kelvo no puede escribir en su carpeta (un disco o recurso compartido de solo lectura, o una carpeta sin permiso de escritura), así que los cambios en estos libros no se pueden guardar. Para modificarlos, copia el archivo a una carpeta en la que puedas escribir y abre la copia.</translation>
    </message>
    <message>
        <source>The books file “%@” is in use by another program. Nothing was read or written; try again in a moment.</source>
        <translation>Otro programa está usando el archivo de libros «%@». No se leyó ni se escribió nada; inténtalo de nuevo en un momento.</translation>
    </message>
    <message>
        <source>The books file “%@” was changed by another program since Kelvo last read it. Your edits were not saved over those changes; open the file again to see them.</source>
        <translation>Otro programa cambió el archivo de libros «%@» desde la última vez que Kelvo lo leyó. Tus cambios no se guardaron encima de esos cambios; vuelve a abrir el archivo para verlos.</translation>
    </message>
    <message>
        <source>These books can only be read here</source>
        <translation>Estos libros solo se pueden leer aquí</translation>
    </message>
    <message>
        <source>These books were saved by a newer version of Kelvo. Update Kelvo to open them; nothing in the file was changed.</source>
        <translation>Estos libros se guardaron con una versión más reciente de Kelvo. Actualiza Kelvo para abrirlos; no se cambió nada en el archivo.</translation>
    </message>
    <message>
        <source>Income [investment income]</source>
        <translation>Ingresos</translation>
    </message>
    <message>
        <source>Total income [investment income]</source>
        <translation>Total ingresos</translation>
    </message>
    <message>
        <source>A quantity such as %@ could be decimals or thousands, and no other number in the file shows which: those rows are left out.</source>
        <translation>Una cantidad como %@ puede leerse con decimales o en miles, y ningún otro número del archivo indica cuál: esas filas se dejan fuera.</translation>
    </message>
    <message>
        <source>The books file “%@” can only be read here: the file is marked read-only, so changes to these books can’t be saved. To change them, allow writing to the file, or copy it to a folder you can write to and open the copy.</source>
        <translation>El archivo de libros «%@» solo se puede leer aquí: el archivo está marcado como de solo lectura, así que los cambios en estos libros no se pueden guardar. Para modificarlos, permite la escritura en el archivo o cópialo a una carpeta en la que puedas escribir y abre la copia.</translation>
    </message>
    <message>
        <source>These books can only be read here: their file is marked read-only, so Kelvo can’t save it. To change them, export a copy and open the copy.</source>
        <translation>Estos libros solo se pueden leer aquí: su archivo está marcado como de solo lectura, así que Kelvo no puede guardarlo. Para modificarlos, exporta una copia y abre la copia.</translation>
    </message>
    <message>
        <source>Kelvo’s own settings, kept on this computer. Books have settings of their own, shown once they are open.</source>
        <translation>Los ajustes propios de Kelvo, guardados en este ordenador. Los libros tienen sus propios ajustes, que aparecen en cuanto están abiertos.</translation>
    </message>
    <message>
        <source>Copy address</source>
        <translation>Copiar dirección</translation>
    </message>
    <message>
        <source>Copy text</source>
        <translation>Copiar texto</translation>
    </message>
    <message>
        <source>Couldn’t open a mail program</source>
        <translation>No se pudo abrir un programa de correo</translation>
    </message>
    <message>
        <source>No program on this computer opens email links. Write to %@ from the mail program you use, with this text:</source>
        <translation>Ningún programa de este ordenador abre enlaces de correo. Escribe a %@ desde el programa de correo que uses, con este texto:</translation>
    </message>
    <message>
        <source>No program on this computer opens email links. Write to %@ from the mail program you use.</source>
        <translation>Ningún programa de este ordenador abre enlaces de correo. Escribe a %@ desde el programa de correo que uses.</translation>
    </message>
    <message>
        <source>Issued as %@: %@ was taken meanwhile.</source>
        <translation>Emitida como %@: %@ se usó mientras tanto.</translation>
    </message>
    <message numerus="yes">
        <source>%ld open [money in]</source>
        <translation>
            <numerusform>%ld abierta</numerusform>
            <numerusform>%ld abiertas</numerusform>
        </translation>
    </message>
    <message>
        <source>%@ at %@ [price]</source>
        <translation>%@ a %@</translation>
    </message>
    <message>
        <source>Copy all</source>
        <translation>Copiar todo</translation>
    </message>
    <message>
        <source>Only voided entries match “%@” on any date. They stay visible, crossed out, and don’t count in totals or balances.</source>
        <translation>Solo coinciden con «%@» asientos anulados, en cualquier fecha. Siguen visibles, tachados, y no cuentan en totales ni saldos.</translation>
    </message>
    <message numerus="yes">
        <source>No program on this computer opens email links. Write these %ld emails from the mail program you use; “Copy all” gives each address with its text:</source>
        <translation>
            <numerusform>Ningún programa de este ordenador abre enlaces de correo. Escribe este correo desde el programa de correo que uses; «Copiar todo» da su dirección con su texto:</numerusform>
            <numerusform>Ningún programa de este ordenador abre enlaces de correo. Escribe estos %ld correos desde el programa de correo que uses; «Copiar todo» da cada dirección con su texto:</numerusform>
        </translation>
    </message>
    <message>
        <source>Open or start books first</source>
        <translation>Abre o crea primero unos libros</translation>
    </message>
    <message numerus="yes">
        <source>%1$ld voided entries match “%2$@”. They don’t count in balances and stay visible, crossed out, in Transactions (Show voided).</source>
        <translation>
            <numerusform>1 asiento anulado coincide con «%2$@». No cuenta en los saldos y sigue visible, tachado, en Transacciones (Mostrar anulados).</numerusform>
            <numerusform>%1$ld asientos anulados coinciden con «%2$@». No cuentan en los saldos y siguen visibles, tachados, en Transacciones (Mostrar anulados).</numerusform>
        </translation>
    </message>
    <message>
        <source>Liabilities + equity</source>
        <translation>Pasivos + patrimonio neto</translation>
    </message>
    <message>
        <source>%@ · %@ · %@ (%@) reached %@ without a return, so it settled the oldest refund due on that account: %@ · %@.</source>
        <translation>%@ · %@ · %@ (%@) llegó a %@ sin declaración, así que saldó el reembolso pendiente más antiguo de esa cuenta: %@ · %@.</translation>
    </message>
    <message>
        <source>It’s in History, refunded.</source>
        <translation>Está en el historial, reembolsada.</translation>
    </message>
    <message>
        <source>It’s part refunded now.</source>
        <translation>Ahora está reembolsada en parte.</translation>
    </message>
    <message>
        <source>This refund reached %@ without a return, so Kelvo applied it to the oldest refund due on that account.</source>
        <translation>Este reembolso llegó a %@ sin declaración, así que Kelvo lo aplicó al reembolso pendiente más antiguo de esa cuenta.</translation>
    </message>
    <message>
        <source>Paid out as %@</source>
        <translation>Pagado como %@</translation>
    </message>
    <message>
        <source>Received as %@</source>
        <translation>Recibido como %@</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Acercar</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Alejar</translation>
    </message>
    <message>
        <source>Exported “%@”</source>
        <translation>«%@» exportado</translation>
    </message>
    <message>
        <source>A line’s discount must be a percentage up to 100% or an amount off the line to save.</source>
        <translation>El descuento de una línea debe ser un porcentaje de hasta el 100 % o un importe a descontar de la línea para guardar.</translation>
    </message>
    <message numerus="yes">
        <source>%2$@ has %1$ld invoices, quotes or repeating invoices. Deleting it would change how they print, so only you can delete it, in Settings → Brands.</source>
        <translation>
            <numerusform>%2$@ figura en %1$ld factura, presupuesto o factura periódica. Eliminarla cambiaría cómo se imprime, así que solo tú puedes eliminarla, en Ajustes → Marcas.</numerusform>
            <numerusform>%2$@ figura en %1$ld facturas, presupuestos o facturas periódicas. Eliminarla cambiaría cómo se imprimen, así que solo tú puedes eliminarla, en Ajustes → Marcas.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld recurring items and no operating cost this month.</source>
        <translation>
            <numerusform>%ld elemento recurrente y no hay gastos operativos este mes.</numerusform>
            <numerusform>%ld elementos recurrentes y no hay gastos operativos este mes.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld recurring items cover %@ of %@’s operating cost.</source>
        <translation>
            <numerusform>%ld elemento recurrente cubre el %@ de los gastos operativos de %@.</numerusform>
            <numerusform>%ld elementos recurrentes cubren el %@ de los gastos operativos de %@.</numerusform>
        </translation>
    </message>
    <message>
        <source>Type %@</source>
        <translation>Escribe el número como %@</translation>
    </message>
    <message>
        <source>Type %@ or %@</source>
        <translation>Escribe %@ o %@</translation>
    </message>
    <message>
        <source>since %@ [a month]</source>
        <translation>desde %@</translation>
    </message>
    <message numerus="yes">
        <source>%2$ld of %1$ld entries [transactions]</source>
        <translation>
            <numerusform>%2$ld de %1$ld transacción</numerusform>
            <numerusform>%2$ld de %1$ld transacciones</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld entries [transactions]</source>
        <translation>
            <numerusform>%ld transacción</numerusform>
            <numerusform>%ld transacciones</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld voided entries [transactions]</source>
        <translation>
            <numerusform>%ld transacción anulada</numerusform>
            <numerusform>%ld transacciones anuladas</numerusform>
        </translation>
    </message>
    <message>
        <source>A later change to these records also changed %@. Undo that change first.</source>
        <translation>Un cambio posterior de estos registros también cambió %@. Deshaz primero ese cambio.</translation>
    </message>
    <message>
        <source>After %@ of discounts</source>
        <translation>Tras %@ de descuentos</translation>
    </message>
    <message>
        <source>Another program changed “%@” on disk, and it now gives “%@” twice, so one of its values would be lost. Your changes are kept here: save them under another name with Export a Copy.</source>
        <translation>Otro programa cambió «%@» en el disco y ahora indica «%@» dos veces, así que se perdería uno de sus valores. Tus cambios se conservan aquí: guárdalos con otro nombre con Exportar una copia.</translation>
    </message>
    <message>
        <source>Another program changed “%@”, and it now gives “%@” twice.</source>
        <translation>Otro programa cambió «%@» y ahora indica «%@» dos veces.</translation>
    </message>
    <message>
        <source>%@ owed [a tax amount]</source>
        <translation>%@ a pagar</translation>
    </message>
    <message>
        <source>Credit [the total of a credit note]</source>
        <translation>Abono</translation>
    </message>
    <message>
        <source>DD/MM/YYYY</source>
        <translation>DD/MM/AAAA</translation>
    </message>
    <message>
        <source>MM/DD/YYYY</source>
        <translation>MM/DD/AAAA</translation>
    </message>
    <message>
        <source>YYYY-MM-DD</source>
        <translation>AAAA-MM-DD</translation>
    </message>
    <message>
        <source>Already in your books as a draft · %@</source>
        <translation>Ya en tus libros como borrador · %@</translation>
    </message>
    <message>
        <source>%@ is a quote, which never counts in the books, so there is nothing to void.</source>
        <translation>%@ es un presupuesto, que nunca se contabiliza, así que no hay nada que anular.</translation>
    </message>
    <message>
        <source>%@. Set to Ask first, which counts as Off: a read can’t wait for your approval, so agents read nothing until you choose Allow.</source>
        <translation>%@. Está en «Preguntar antes», que cuenta como «No»: una lectura no puede esperar tu aprobación, así que los agentes no leen nada hasta que elijas «Permitir».</translation>
    </message>
    <message>
        <source>Draft credit note</source>
        <translation>Borrador de nota de crédito</translation>
    </message>
    <message>
        <source>Draft vendor credit</source>
        <translation>Borrador de nota de crédito del proveedor</translation>
    </message>
    <message>
        <source>No longer in the books</source>
        <translation>Ya no está en los libros</translation>
    </message>
    <message>
        <source>The draft isn’t issued. Delete it instead.</source>
        <translation>El borrador no está emitido. Elimínalo en su lugar.</translation>
    </message>
    <message>
        <source>a document no longer in the books</source>
        <translation>un documento que ya no está en los libros</translation>
    </message>
    <message>
        <source>an entry no longer in the books</source>
        <translation>un asiento que ya no está en los libros</translation>
    </message>
    <message>
        <source>bill from %@</source>
        <translation>factura de proveedor de %@</translation>
    </message>
    <message>
        <source>credit note</source>
        <translation>nota de crédito</translation>
    </message>
    <message>
        <source>credit note for %@</source>
        <translation>nota de crédito para %@</translation>
    </message>
    <message>
        <source>entry</source>
        <translation>asiento</translation>
    </message>
    <message>
        <source>invoice</source>
        <translation>factura</translation>
    </message>
    <message>
        <source>invoice for %@</source>
        <translation>factura para %@</translation>
    </message>
    <message>
        <source>quote</source>
        <translation>presupuesto</translation>
    </message>
    <message>
        <source>quote for %@</source>
        <translation>presupuesto para %@</translation>
    </message>
    <message>
        <source>vendor credit</source>
        <translation>nota de crédito del proveedor</translation>
    </message>
    <message>
        <source>vendor credit from %@</source>
        <translation>nota de crédito del proveedor %@</translation>
    </message>
    <message numerus="yes">
        <source>%ld rows can’t be read as trades and are left out: rows %@.</source>
        <translation>
            <numerusform>%ld fila no se puede leer como operación y se deja fuera: fila %@.</numerusform>
            <numerusform>%ld filas no se pueden leer como operaciones y se dejan fuera: filas %@.</numerusform>
        </translation>
    </message>
    <message>
        <source>Another program changed “%@” on disk, and it now gives “%@”, a key written in other letter case or with hidden marks, so its value would be lost. Your changes are kept here: save them under another name with Export a Copy.</source>
        <translation>Otro programa cambió «%@» en el disco y ahora indica «%@», una clave escrita con otras mayúsculas y minúsculas o con marcas ocultas, así que se perdería su valor. Tus cambios se conservan aquí: guárdalos con otro nombre con Exportar una copia.</translation>
    </message>
    <message>
        <source>Another program changed “%@”, and it now gives “%@”, a key written in other letter case or with hidden marks.</source>
        <translation>Otro programa cambió «%@» y ahora indica «%@», una clave escrita con otras mayúsculas y minúsculas o con marcas ocultas.</translation>
    </message>
    <message>
        <source>Type a whole number</source>
        <translation>Escribe un número entero</translation>
    </message>
</context>
</TS>
