<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Kelvo</name>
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
        <translation>Los importes no pueden ser negativos. Use la otra columna.</translation>
    </message>
    <message>
        <source>An entry needs at least two lines.</source>
        <translation>Un asiento necesita al menos dos líneas.</translation>
    </message>
    <message>
        <source>Another program keeps changing the books file. Try again in a moment.</source>
        <translation>Otro programa sigue cambiando el archivo de los libros. Inténtelo de nuevo en un momento.</translation>
    </message>
    <message>
        <source>Changed in two places</source>
        <translation>Cambiado en dos sitios</translation>
    </message>
    <message>
        <source>Choose a bank or card account to import into.</source>
        <translation>Elija una cuenta bancaria o de tarjeta a la que importar.</translation>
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
        <translation>Elija una cuenta para cada línea.</translation>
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
        <translation>desde %@</translation>
    </message>
    <message>
        <source>To is before From. Pick a date on or after %@.</source>
        <translation>Hasta es anterior a Desde. Elija una fecha igual o posterior al %@.</translation>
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
        <translation>No se pudo abrir “%@”</translation>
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
        <translation>Los trimestres y los años siguen su ejercicio fiscal (empieza en %@) · Ajustes › Ejercicio fiscal y cierre</translation>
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
        <translation>Otro programa puso otros libros en “%@”. Sus cambios se conservan aquí: guárdelos en otro lugar con Exportar una copia.</translation>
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
        <translation>No se pudieron guardar sus cambios</translation>
    </message>
    <message>
        <source>Switching anyway drops the changes that weren’t saved. Cancel keeps these books open, so you can try again or export a copy.</source>
        <translation>Si cambia de todos modos, se perderán los cambios que no se guardaron. Cancelar mantiene abiertos estos libros para que pueda intentarlo de nuevo o exportar una copia.</translation>
    </message>
    <message>
        <source>Switch Anyway</source>
        <translation>Cambiar de todos modos</translation>
    </message>
    <message>
        <source>%@ is waiting for you</source>
        <translation>%@ le está esperando</translation>
    </message>
    <message>
        <source>%ld changes to approve</source>
        <translation>%ld cambios por aprobar</translation>
    </message>
    <message>
        <source>%@ is waiting for you: %@</source>
        <translation>%@ le está esperando: %@</translation>
    </message>
    <message>
        <source>%@ is waiting for you: %ld changes</source>
        <translation>%@ le está esperando: %ld cambios</translation>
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
        <source>Review</source>
        <translation>Revisar</translation>
    </message>
    <message>
        <source>1 account</source>
        <translation>1 cuenta</translation>
    </message>
    <message>
        <source>%ld accounts</source>
        <translation>%ld cuentas</translation>
    </message>
    <message>
        <source>Opening balances · %@</source>
        <translation>Saldos iniciales · %@</translation>
    </message>
    <message>
        <source>Opening balances</source>
        <translation>Saldos iniciales</translation>
    </message>
    <message>
        <source>1 contact</source>
        <translation>1 contacto</translation>
    </message>
    <message>
        <source>%ld contacts</source>
        <translation>%ld contactos</translation>
    </message>
    <message>
        <source>1 tax code</source>
        <translation>1 código de impuesto</translation>
    </message>
    <message>
        <source>%ld tax codes</source>
        <translation>%ld códigos de impuesto</translation>
    </message>
    <message>
        <source>Business profile</source>
        <translation>Perfil de la empresa</translation>
    </message>
    <message>
        <source>%@ is matched to a finished bank reconciliation. Reopen that reconciliation first.</source>
        <translation>%@ está casado con una conciliación bancaria terminada. Reabra primero esa conciliación.</translation>
    </message>
    <message>
        <source>An agent changed %@ while you were editing. Your version was kept; the agent’s change is in the activity log.</source>
        <translation>Un agente cambió %@ mientras usted editaba. Se conservó su versión; el cambio del agente está en el registro de actividad.</translation>
    </message>
    <message>
        <source>Debits (%@) and credits (%@) must be equal.</source>
        <translation>Los débitos (%@) y los créditos (%@) deben ser iguales.</translation>
    </message>
    <message>
        <source>The books are closed through %@. Pick a later date.</source>
        <translation>Los libros están cerrados hasta el %@. Elija una fecha posterior.</translation>
    </message>
    <message>
        <source>There’s no %@ rate for %@. Add one in Settings → Currencies, then import again.</source>
        <translation>No hay tipo %@ para el %@. Añada uno en Ajustes → Monedas y vuelva a importar.</translation>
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
        <translation>Balance general</translation>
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
        <translation>Flujo de caja</translation>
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
        <translation>Ganancias de inversión</translation>
    </message>
    <message>
        <source>Investments</source>
        <translation>Inversiones</translation>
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
    <message>
        <source>1 exchange rate</source>
        <translation>1 tipo de cambio</translation>
    </message>
    <message>
        <source>%ld exchange rates</source>
        <translation>%ld tipos de cambio</translation>
    </message>
    <message>
        <source>Couldn’t approve the change</source>
        <translation>No se pudo aprobar el cambio</translation>
    </message>
    <message>
        <source>The books changed since it was asked; decline it and ask again.</source>
        <translation>Los libros cambiaron desde que se pidió; rechácelo y vuelva a pedirlo.</translation>
    </message>
    <message>
        <source>Approved %ld changes</source>
        <translation>%ld cambios aprobados</translation>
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
        <translation>“%@” se movió a la papelera</translation>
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
        <translation>Ya en sus libros: %ld</translation>
    </message>
    <message>
        <source>Different from your copy (your version was kept): %ld</source>
        <translation>Distintos de su copia (se conservó su versión): %ld</translation>
    </message>
    <message>
        <source>Imported “%@”</source>
        <translation>“%@” importado</translation>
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
        <translation>Puede deshacerlo desde Actividad.</translation>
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
        <translation>Cada registro que tocaron estos cambios vuelve a como estaba, cada uno como un cambio que puede rehacer.</translation>
    </message>
    <message>
        <source>Undo all</source>
        <translation>Deshacer todo</translation>
    </message>
    <message>
        <source>You</source>
        <translation>Usted</translation>
    </message>
    <message>
        <source>%@ made this change on %@. Undoing puts every record back the way it was before, as one new change you can redo.</source>
        <translation>%@ hizo este cambio el %@. Deshacerlo devuelve cada registro a como estaba, como un cambio nuevo que puede rehacer.</translation>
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
        <translation>¿Deshacer “%@”?</translation>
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
        <translation>Deshacerlo lo saca de los libros por completo. Para dejar rastro, anúlelo en su lugar.</translation>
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
        <translation>Balance de comprobación</translation>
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
        <translation>Requiere su atención: %ld</translation>
    </message>
    <message>
        <source>Nothing needs you</source>
        <translation>Nada requiere su atención</translation>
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
        <translation>O escriba el suyo en el campo.</translation>
    </message>
    <message>
        <source>%1 is matched to a finished bank reconciliation. Reopen that reconciliation first.</source>
        <translation>%1 está casado con una conciliación bancaria terminada. Reabra primero esa conciliación.</translation>
    </message>
    <message>
        <source>An agent changed %1 while you were editing. Your version was kept; the agent’s change is in the activity log.</source>
        <translation>Un agente cambió %1 mientras usted editaba. Se conservó su versión; el cambio del agente está en el registro de actividad.</translation>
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
        <translation>Los libros están cerrados hasta el %1. Elija una fecha posterior.</translation>
    </message>
    <message>
        <source>There’s no %1 rate for %2. Add one in Settings → Currencies, then import again.</source>
        <translation>No hay tipo %1 para %2. Añada uno en Ajustes → Monedas y vuelva a importar.</translation>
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
    <message>
        <source>Also move its %ld backups to the Trash</source>
        <translation>Mover también sus %ld copias de seguridad a la papelera</translation>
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
        <source>Reports, budgets and goals use the reporting currency; accounts can still hold others. Opening balances are dated on the books start date. You’ll add your address and tax ID in the setup checklist.</source>
        <translation>Los informes, presupuestos y objetivos usan la moneda de los informes; las cuentas pueden tener otras. Los saldos iniciales llevan la fecha de inicio de los libros. Añadirás tu dirección y tu NIF en la lista de configuración.</translation>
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
    <message>
        <source>Starts with %ld accounts and no tax codes. Change any of them later in Chart of accounts.</source>
        <translation>Empieza con %ld cuentas y sin códigos de impuesto. Cámbialas más tarde en Plan de cuentas.</translation>
    </message>
    <message>
        <source>Starts with %ld accounts and the tax codes %@. Change any of them later.</source>
        <translation>Empieza con %ld cuentas y los códigos de impuesto %@. Cámbialos más tarde.</translation>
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
        <translation>Marcar como presentado</translation>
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
        <translation>Inversión</translation>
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
        <translation>Solo lo que Kelvo necesita para funcionar; añade el resto sobre la marcha</translation>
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
        <translation>Nueva inversión</translation>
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
        <translation>Un archivo .kelvo de una copia de seguridad, de tu contable o de otro ordenador.</translation>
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
        <translation>Perfil del negocio…</translation>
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
    <message>
        <source>%ld accounts match “%@” in their name, code or group.</source>
        <translation>%ld cuentas coinciden con «%@» en su nombre, código o grupo.</translation>
    </message>
    <message>
        <source>%ld archived hidden</source>
        <translation>%ld archivadas ocultas</translation>
    </message>
    <message>
        <source>%ld characters</source>
        <translation>%ld caracteres</translation>
    </message>
    <message>
        <source>%ld entries</source>
        <translation>%ld asientos</translation>
    </message>
    <message>
        <source>%ld entries use it, so the kind stays %@.</source>
        <translation>%ld asientos la usan, así que el tipo sigue siendo %@.</translation>
    </message>
    <message>
        <source>%ld entries use this account (balance %@), so it can’t be deleted. To stop using it, archive it from the panel’s … menu: its history stays in your reports.</source>
        <translation>%ld asientos usan esta cuenta (saldo %@), así que no se puede eliminar. Para dejar de usarla, archívala desde el menú … del panel: su historial se queda en tus informes.</translation>
    </message>
    <message>
        <source>%ld groups</source>
        <translation>%ld grupos</translation>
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
        <source>1 account matches “%@” in its name, code or group.</source>
        <translation>1 cuenta coincide con «%@» en su nombre, código o grupo.</translation>
    </message>
    <message>
        <source>1 entry</source>
        <translation>1 asiento</translation>
    </message>
    <message>
        <source>1 entry uses it, so the kind stays %@.</source>
        <translation>1 asiento la usa, así que el tipo sigue siendo %@.</translation>
    </message>
    <message>
        <source>1 entry uses this account (balance %@), so it can’t be deleted. To stop using it, archive it from the panel’s … menu: its history stays in your reports.</source>
        <translation>1 asiento usa esta cuenta (saldo %@), así que no se puede eliminar. Para dejar de usarla, archívala desde el menú … del panel: su historial se queda en tus informes.</translation>
    </message>
    <message>
        <source>1 group</source>
        <translation>1 grupo</translation>
    </message>
    <message>
        <source>6150</source>
        <translation>6150</translation>
    </message>
    <message>
        <source>A bank, cash or card account shows on Banking and can be reconciled.</source>
        <translation>Una cuenta bancaria, de efectivo o de tarjeta aparece en Banca y se puede conciliar.</translation>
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
    <message>
        <source>Its %ld accounts stay and move out of the group. Nothing in the books changes.</source>
        <translation>Sus %ld cuentas se quedan y salen del grupo. Nada cambia en los libros.</translation>
    </message>
    <message>
        <source>Its %ld entries and %@ still count in %@ and every report.</source>
        <translation>Sus %ld asientos y %@ siguen contando en %@ y en cada informe.</translation>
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
        <translation>Es tu única cuenta bancaria, así que Banca y los movimientos la necesitan.</translation>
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
        <translation>Cambiar nombre del grupo…</translation>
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
        <translation>Aparece en Banca y se puede conciliar.</translation>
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
    <message>
        <source>%ld accounts in %@</source>
        <translation>%ld cuentas en %@</translation>
    </message>
    <message>
        <source>1 account in %@</source>
        <translation>1 cuenta en %@</translation>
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
    <message>
        <source>Renames it on all %ld accounts.</source>
        <translation>Le cambia el nombre en las %ld cuentas.</translation>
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
    <message>
        <source>1 page</source>
        <translation>1 página</translation>
    </message>
    <message>
        <source>%ld pages</source>
        <translation>%ld páginas</translation>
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
        <translation>Ajustar la página o verla al 100%</translation>
    </message>
    <message>
        <source>%ld bills are still open (%@) on %@.</source>
        <translation>%ld facturas de proveedor siguen abiertas (%@) en %@.</translation>
    </message>
    <message>
        <source>%ld invoices are still open (%@) on %@.</source>
        <translation>%ld facturas siguen abiertas (%@) en %@.</translation>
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
        <translation>Se pagan allí, así que ambas cuentas tienen saldo durante un tiempo; el informe de antigüedad y la comprobación del panel los suman.</translation>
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
        <translation>Factura de %@</translation>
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
        <translation>Borrador · aún no emitido, no lo pagues.</translation>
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
        <translation>Copia interna de la factura del proveedor.</translation>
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
        <translation>Esta factura fue anulada. No la pagues.</translation>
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
        <translation>%ld ya en sus libros</translation>
    </message>
    <message>
        <source>%ld currencies · in %@ at %@ rates</source>
        <translation>%ld monedas · en %@ a tipos del %@</translation>
    </message>
    <message>
        <source>%ld entries use this account (balance %@), so it can’t be deleted. Archive it instead: its history stays in your reports.</source>
        <translation>%ld asientos usan esta cuenta (saldo %@), así que no se puede eliminar. Archívela en su lugar: su historial se mantiene en sus informes.</translation>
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
    <message>
        <source>%ld rows</source>
        <translation>%ld filas</translation>
    </message>
    <message>
        <source>%ld rows have no readable date or amount and will be skipped: %@</source>
        <translation>%ld filas no tienen fecha ni importe legibles y se omitirán: %@</translation>
    </message>
    <message>
        <source>%ld skipped · already in your books</source>
        <translation>%ld omitidas · ya en sus libros</translation>
    </message>
    <message>
        <source>%ld skipped · in a closed period</source>
        <translation>%ld omitidas · en un periodo cerrado</translation>
    </message>
    <message>
        <source>%ld transactions added to %@</source>
        <translation>%ld transacciones añadidas a %@</translation>
    </message>
    <message>
        <source>1 entry uses this account (balance %@), so it can’t be deleted. Archive it instead: its history stays in your reports.</source>
        <translation>1 asiento usa esta cuenta (saldo %@), así que no se puede eliminar. Archívela en su lugar: su historial se mantiene en sus informes.</translation>
    </message>
    <message>
        <source>1 row</source>
        <translation>1 fila</translation>
    </message>
    <message>
        <source>1 row has no readable date or amount and will be skipped: %@</source>
        <translation>1 fila no tiene fecha ni importe legibles y se omitirá: %@</translation>
    </message>
    <message>
        <source>1 transaction added to %@</source>
        <translation>1 transacción añadida a %@</translation>
    </message>
    <message>
        <source>1030</source>
        <translation>1030</translation>
    </message>
    <message>
        <source>A CSV or Excel file downloaded from your bank’s website.</source>
        <translation>Un archivo CSV o Excel descargado del sitio web de su banco.</translation>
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
        <translation>Ya en sus libros · %@</translation>
    </message>
    <message>
        <source>Always use %@ for descriptions containing</source>
        <translation>Usar siempre %@ para descripciones que contengan</translation>
    </message>
    <message>
        <source>Amounts</source>
        <translation>Importes</translation>
    </message>
    <message>
        <source>An import is one change. Undo it from the result or from Activity.</source>
        <translation>Una importación es un solo cambio. Deshágala desde el resultado o desde Actividad.</translation>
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
        <translation>Comprobación de saldo: el archivo termina en %@ el %@, pero %@ muestra %@ ese día. Concilie para encontrar la diferencia.</translation>
    </message>
    <message>
        <source>Bank and cash</source>
        <translation>Bancos y caja</translation>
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
        <translation>Bancos lista las cuentas donde está su dinero, con sus saldos en cada moneda. Añada una y luego importe sus extractos para traer sus movimientos.</translation>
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
        <translation>Trae transacciones desde un archivo de extracto. Las reglas eligen la categoría; Kelvo también aprende de lo que eligió antes.</translation>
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
        <source>Cards</source>
        <translation>Tarjetas</translation>
    </message>
    <message>
        <source>Cards are listed apart from Cash: what you owe is shown as owed, never as a minus sign, and isn’t taken off Cash.</source>
        <translation>Las tarjetas se muestran aparte del efectivo: lo que debe aparece como adeudado, nunca con signo menos, y no se resta del efectivo.</translation>
    </message>
    <message>
        <source>Changed by you</source>
        <translation>Cambiado por usted</translation>
    </message>
    <message>
        <source>Checked in order. The first rule whose text appears in the description wins.</source>
        <translation>Se comprueban en orden. Gana la primera regla cuyo texto aparece en la descripción.</translation>
    </message>
    <message>
        <source>Choose a bank account</source>
        <translation>Elija una cuenta bancaria</translation>
    </message>
    <message>
        <source>Choose a category.</source>
        <translation>Elija una categoría.</translation>
    </message>
    <message>
        <source>Choose a category…</source>
        <translation>Elija una categoría…</translation>
    </message>
    <message>
        <source>Choose a statement (CSV or Excel) downloaded from your bank’s website</source>
        <translation>Elija un extracto (CSV o Excel) descargado del sitio web de su banco</translation>
    </message>
    <message>
        <source>Choose file…</source>
        <translation>Elegir archivo…</translation>
    </message>
    <message>
        <source>Choose the date, description and amount columns</source>
        <translation>Elija las columnas de fecha, descripción e importe</translation>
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
        <source>Continue</source>
        <translation>Continuar</translation>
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
        <source>Couldn’t save</source>
        <translation>No se pudo guardar</translation>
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
        <source>Done</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>Download it from your bank’s website. Kelvo remembers the columns for each account.</source>
        <translation>Descárguelo del sitio web de su banco. Kelvo recuerda las columnas de cada cuenta.</translation>
    </message>
    <message>
        <source>Drop a CSV or Excel statement here</source>
        <translation>Suelte aquí un extracto CSV o Excel</translation>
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
        <source>File</source>
        <translation>Archivo</translation>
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
        <translation>Según su regla</translation>
    </message>
    <message>
        <source>Hidden from pickers and from Banking; kept in reports.</source>
        <translation>Oculta en los selectores y en Bancos; se mantiene en los informes.</translation>
    </message>
    <message>
        <source>Import %ld transactions</source>
        <translation>Importar %ld transacciones</translation>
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
        <source>Import statement</source>
        <translation>Importar extracto</translation>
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
        <translation>A favor: pagó más de lo que gastó</translation>
    </message>
    <message>
        <source>In or out of the amount</source>
        <translation>Entrada o salida según el importe</translation>
    </message>
    <message>
        <source>Kelvo couldn’t find any rows in it. Check it’s the statement as CSV or Excel.</source>
        <translation>Kelvo no encontró filas en él. Compruebe que sea el extracto en CSV o Excel.</translation>
    </message>
    <message>
        <source>Kelvo reads CSV and Excel files. Download the statement from your bank as one of those and try again.</source>
        <translation>Kelvo lee archivos CSV y Excel. Descargue el extracto de su banco en uno de esos formatos y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>Kelvo remembers these choices for %@.</source>
        <translation>Kelvo recuerda estas opciones para %@.</translation>
    </message>
    <message>
        <source>Last import %@</source>
        <translation>Última importación %@</translation>
    </message>
    <message>
        <source>Like %ld past entries</source>
        <translation>Como %ld asientos anteriores</translation>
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
        <source>Money in</source>
        <translation>Entrada de dinero</translation>
    </message>
    <message>
        <source>Money in and out are separate columns</source>
        <translation>Las entradas y salidas están en columnas separadas</translation>
    </message>
    <message>
        <source>Money out</source>
        <translation>Salida de dinero</translation>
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
        <source>New</source>
        <translation>Nueva</translation>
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
        <translation>No se pudo leer ninguna fecha del archivo con estas opciones. Compruebe qué columna contiene la fecha y cómo está escrita.</translation>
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
        <translation>Aún no hay reglas. Marque «Usar siempre» al revisar una importación o añada una aquí.</translation>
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
        <source>Nothing to pay</source>
        <translation>Nada que pagar</translation>
    </message>
    <message>
        <source>Nothing to review until dates can be read.</source>
        <translation>Nada que revisar hasta que se puedan leer las fechas.</translation>
    </message>
    <message>
        <source>Or mark an account you already have · asset accounts in Cash and bank</source>
        <translation>O marque una cuenta que ya tenga · cuentas de activo en Caja y bancos</translation>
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
    <message>
        <source>Review %ld rows</source>
        <translation>Revisar %ld filas</translation>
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
        <translation>Las opciones guardadas de su importación de %@</translation>
    </message>
    <message>
        <source>The saved choices</source>
        <translation>Las opciones guardadas</translation>
    </message>
    <message>
        <source>These choices</source>
        <translation>Estas opciones</translation>
    </message>
    <message>
        <source>These choices read 0 of %ld rows</source>
        <translation>Estas opciones leen 0 de %ld filas</translation>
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
        <translation>No es un libro de Excel que Kelvo pueda leer. Guárdelo como .xlsx o CSV y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>To bring in its history, import a statement after adding it.</source>
        <translation>Para traer su historial, importe un extracto después de añadirla.</translation>
    </message>
    <message>
        <source>Total cash</source>
        <translation>Efectivo total</translation>
    </message>
    <message>
        <source>Type the text to match and choose a category.</source>
        <translation>Escriba el texto que buscar y elija una categoría.</translation>
    </message>
    <message>
        <source>Type the text to match.</source>
        <translation>Escriba el texto que buscar.</translation>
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
        <source>Use %@ · reads %ld rows</source>
        <translation>Usar %@ · lee %ld filas</translation>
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
        <translation>Lo que pagará al emisor de la tarjeta</translation>
    </message>
    <message>
        <source>Without a %@ rate for %@, %@ is left out of Cash and can’t be revalued.</source>
        <translation>Sin tipo de cambio al %@ para %@, %@ queda fuera del efectivo y no se puede revalorizar.</translation>
    </message>
    <message>
        <source>Your saved choices for %@ read 0 of %ld rows</source>
        <translation>Sus opciones guardadas para %@ leen 0 de %ld filas</translation>
    </message>
    <message>
        <source>at %@</source>
        <translation>a %@</translation>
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
        <translation>p. ej., Mercury Cuenta corriente</translation>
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
    <message>
        <source>%ld entries match “%@”.</source>
        <translation>%ld asientos coinciden con «%@».</translation>
    </message>
    <message>
        <source>%ld lines</source>
        <translation>%ld líneas</translation>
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
    <message>
        <source>%ld voided</source>
        <translation>%ld anulados</translation>
    </message>
    <message>
        <source>%ld voided entries</source>
        <translation>%ld asientos anulados</translation>
    </message>
    <message>
        <source>1 entry matches “%@”.</source>
        <translation>1 asiento coincide con «%@».</translation>
    </message>
    <message>
        <source>1 line</source>
        <translation>1 línea</translation>
    </message>
    <message>
        <source>1 voided</source>
        <translation>1 anulado</translation>
    </message>
    <message>
        <source>1 voided entry</source>
        <translation>1 asiento anulado</translation>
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
        <translation>Los resultados de años anteriores no están registrados: Kelvo los calcula a partir de ingresos y gastos, como hacen el balance de comprobación y el balance general, y los suma aquí a esta cuenta. Nada cambia en tus libros.</translation>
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
        <translation>Las cuentas de gasto vuelven a cero el primer día de cada ejercicio (%@). Los %@ de años anteriores forman parte del patrimonio en el balance general, no de este saldo.</translation>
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
        <translation>Las cuentas de ingresos vuelven a cero el primer día de cada ejercicio (%@). Los %@ de años anteriores forman parte del patrimonio en el balance general, no de este saldo.</translation>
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
        <translation>Diarios</translation>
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
    <message>
        <source>Show %ld more lines</source>
        <translation>Mostrar %ld líneas más</translation>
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
        <translation>Gasto, pago de factura o retiro</translation>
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
        <source>Find</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Help for This Screen</source>
        <translation>Ayuda para esta pantalla</translation>
    </message>
    <message>
        <source>Hide Sidebar</source>
        <translation>Ocultar barra lateral</translation>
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
        <translation>Mostrar barra lateral</translation>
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
        <translation>Visualización</translation>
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
    <message>
        <source>%@ owed</source>
        <translation>%@ adeudado</translation>
    </message>
    <message>
        <source>%@ ticked %ld entries against the statement</source>
        <translation>%@ marcó %ld asientos según el extracto</translation>
    </message>
    <message>
        <source>%@ ticked %ld entries that match %@</source>
        <translation>%@ marcó %ld asientos que coinciden con %@</translation>
    </message>
    <message>
        <source>%ld entries in the books</source>
        <translation>%ld asientos en los libros</translation>
    </message>
    <message>
        <source>%ld left</source>
        <translation>quedan %ld</translation>
    </message>
    <message>
        <source>%ld of %ld entries are on this statement.</source>
        <translation>%ld de %ld asientos están en este extracto.</translation>
    </message>
    <message>
        <source>%ld of %ld ticked</source>
        <translation>%ld de %ld marcados</translation>
    </message>
    <message>
        <source>%ld statement lines have no entry</source>
        <translation>%ld líneas del extracto no tienen asiento</translation>
    </message>
    <message>
        <source>%ld statement lines have no entry (%@). They’re in the summary, ready to add.</source>
        <translation>%ld líneas del extracto no tienen asiento (%@). Están en el resumen, listas para añadir.</translation>
    </message>
    <message>
        <source>%ld statements</source>
        <translation>%ld extractos</translation>
    </message>
    <message>
        <source>%ld ticked</source>
        <translation>%ld marcados</translation>
    </message>
    <message>
        <source>1 entry in the books</source>
        <translation>1 asiento en los libros</translation>
    </message>
    <message>
        <source>1 left</source>
        <translation>queda 1</translation>
    </message>
    <message>
        <source>1 statement</source>
        <translation>1 extracto</translation>
    </message>
    <message>
        <source>1 statement line (%@ · %@ · %@) looks like %@ on %@. The summary offers to tick it.</source>
        <translation>1 línea del extracto (%@ · %@ · %@) se parece a %@ del %@. El resumen ofrece marcarla.</translation>
    </message>
    <message>
        <source>1 statement line has no entry</source>
        <translation>1 línea del extracto no tiene asiento</translation>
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
        <translation>Una diferencia cero sin nada marcado puede significar que aún no ha empezado a marcar. Marque lo que aparece en el extracto o confirme que está vacío.</translation>
    </message>
    <message>
        <source>Accounts that could be reconciled</source>
        <translation>Cuentas que se podrían conciliar</translation>
    </message>
    <message>
        <source>Add it and it comes back dated %@, ticked.</source>
        <translation>Añádala y volverá con fecha %@, marcada.</translation>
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
        <translation>Añadido por usted</translation>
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
        <translation>Copie dos datos del extracto de %@ y luego marque cada asiento que aparezca en él.</translation>
    </message>
    <message>
        <source>Couldn’t discard</source>
        <translation>No se pudo descartar</translation>
    </message>
    <message>
        <source>Couldn’t reopen</source>
        <translation>No se pudo reabrir</translation>
    </message>
    <message>
        <source>Couldn’t start</source>
        <translation>No se pudo empezar</translation>
    </message>
    <message>
        <source>Couldn’t update</source>
        <translation>No se pudo actualizar</translation>
    </message>
    <message>
        <source>Covers %@ – %@</source>
        <translation>Cubre %@ – %@</translation>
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
        <translation>Podrá terminar cuando la diferencia sea %@. Faltan %@.</translation>
    </message>
    <message>
        <source>Finished %@. These ticks are locked; to change one, reopen %@ below.</source>
        <translation>Terminada el %@. Estas marcas están bloqueadas; para cambiar una, reabra %@ más abajo.</translation>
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
        <translation>Si ambos están en su extracto, márquelos.</translation>
    </message>
    <message>
        <source>If it’s on your statement, tick it.</source>
        <translation>Si está en su extracto, márquelo.</translation>
    </message>
    <message>
        <source>If the statement shows interest, a fee or a charge you haven’t recorded, add it. Check the statement balance for a typo too.</source>
        <translation>Si el extracto muestra intereses, una comisión o un cargo que no ha registrado, añádalo. Compruebe también que el saldo del extracto no tenga errores.</translation>
    </message>
    <message>
        <source>In progress · %ld of %ld ticked</source>
        <translation>En curso · %ld de %ld marcados</translation>
    </message>
    <message>
        <source>Its ticks are cleared. Your entries don’t change.</source>
        <translation>Sus marcas se borran. Sus asientos no cambian.</translation>
    </message>
    <message>
        <source>Its ticks can be changed again. Finish it again when they’re right.</source>
        <translation>Sus marcas se pueden volver a cambiar. Termínela de nuevo cuando estén bien.</translation>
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
        <source>Nothing here</source>
        <translation>Aquí no hay nada</translation>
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
    <message>
        <source>Nothing ticked: %ld entries are dated in the period but none is marked as on the statement.</source>
        <translation>Nada marcado: %ld asientos tienen fecha en el periodo, pero ninguno está marcado como en el extracto.</translation>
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
        <translation>O envíe el extracto a su aplicación de IA: lo marca por usted para que lo revise.</translation>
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
        <source>Payments</source>
        <translation>Pagos</translation>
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
        <translation>La conciliación compara una cuenta bancaria, de caja o de tarjeta con su extracto. Marque una cuenta como tal o añada una nueva.</translation>
    </message>
    <message>
        <source>Reopen</source>
        <translation>Reabrir</translation>
    </message>
    <message>
        <source>Reopen this reconciliation?</source>
        <translation>¿Reabrir esta conciliación?</translation>
    </message>
    <message>
        <source>Same amount, different date. If it’s the same, tick it.</source>
        <translation>Mismo importe, otra fecha. Si es el mismo, márquelo.</translation>
    </message>
    <message>
        <source>Save for later</source>
        <translation>Guardar para más tarde</translation>
    </message>
    <message>
        <source>Saved in your books; carry on where it stopped.</source>
        <translation>Guardada en sus libros; continúe donde lo dejó.</translation>
    </message>
    <message>
        <source>Search looks at the memo, the number and the amount.</source>
        <translation>La búsqueda mira el concepto, el número y el importe.</translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>Mostrar todo</translation>
    </message>
    <message>
        <source>Show summary</source>
        <translation>Mostrar resumen</translation>
    </message>
    <message>
        <source>Split · %ld accounts</source>
        <translation>Dividido · %ld cuentas</translation>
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
        <translation>Inicio · saldo de apertura</translation>
    </message>
    <message>
        <source>Starts from %@, the balance on %@.</source>
        <translation>Parte de %@, el saldo al %@.</translation>
    </message>
    <message>
        <source>Starts from %@, the closing balance of your %@ statement.</source>
        <translation>Parte de %@, el saldo final de su extracto del %@.</translation>
    </message>
    <message>
        <source>Starts from %@.</source>
        <translation>Parte de %@.</translation>
    </message>
    <message>
        <source>Statement</source>
        <translation>Extracto</translation>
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
        <translation>La diferencia es cero. Revise las marcas y luego termine: terminar le corresponde a usted.</translation>
    </message>
    <message>
        <source>The statement and the books both show no activity.</source>
        <translation>El extracto y los libros no muestran actividad.</translation>
    </message>
    <message>
        <source>The statement is %@ above what you’ve ticked.</source>
        <translation>El extracto está %@ por encima de lo que ha marcado.</translation>
    </message>
    <message>
        <source>The statement is %@ below what you’ve ticked.</source>
        <translation>El extracto está %@ por debajo de lo que ha marcado.</translation>
    </message>
    <message>
        <source>The statement shows %@ less owed than you’ve ticked.</source>
        <translation>El extracto muestra %@ menos adeudado de lo que ha marcado.</translation>
    </message>
    <message>
        <source>The statement shows %@ more owed than you’ve ticked.</source>
        <translation>El extracto muestra %@ más adeudado de lo que ha marcado.</translation>
    </message>
    <message>
        <source>There are no entries on %@ on or before %@. If the statement shows interest or a fee, add it.</source>
        <translation>No hay asientos en %@ hasta el %@. Si el extracto muestra intereses o una comisión, añádalos.</translation>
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
        <translation>Marque o añada lo que aún falta; terminar le corresponde a usted.</translation>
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
        <translation>Escriba el saldo final para empezar</translation>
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
        <translation>Lo que la tarjeta dice que debe. Si muestra saldo a su favor, escriba un signo menos.</translation>
    </message>
    <message>
        <source>What the card says you owe; a minus sign if you’re in credit.</source>
        <translation>Lo que la tarjeta dice que debe; un signo menos si tiene saldo a favor.</translation>
    </message>
    <message>
        <source>With nothing to tick, Finish needs your word that the statement is empty too.</source>
        <translation>Sin nada que marcar, Terminar necesita su confirmación de que el extracto también está vacío.</translation>
    </message>
    <message>
        <source>Worth %@ at today’s rate (%@)</source>
        <translation>Vale %@ al tipo de hoy (%@)</translation>
    </message>
    <message>
        <source>You confirmed the statement shows no transactions; the entries in the period stay unticked.</source>
        <translation>Ha confirmado que el extracto no muestra movimientos; los asientos del periodo siguen sin marcar.</translation>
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
</context>
</TS>
