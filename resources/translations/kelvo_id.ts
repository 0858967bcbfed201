<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="id">
<context>
    <name>Kelvo</name>
    <message>
        <source>Open in the panel</source>
        <translation>Terbuka di panel</translation>
    </message>
    <message>
        <source>Same as this computer</source>
        <translation>Sama seperti komputer ini</translation>
    </message>
    <message>
        <source>Nothing is answering at %@. Check the address.</source>
        <translation>Tidak ada yang menjawab di %@. Periksa alamatnya.</translation>
    </message>
    <message>
        <source>Nothing is answering at %@. Start Ollama or LM Studio first.</source>
        <translation>Tidak ada yang menjawab di %@. Jalankan Ollama atau LM Studio terlebih dahulu.</translation>
    </message>
    <message>
        <source>A line can have a debit or a credit, not both.</source>
        <translation>Satu baris dapat berisi debit atau kredit, tidak keduanya.</translation>
    </message>
    <message>
        <source>Amounts can’t be negative. Use the other column instead.</source>
        <translation>Jumlah tidak boleh negatif. Gunakan kolom yang lain.</translation>
    </message>
    <message>
        <source>An entry needs at least two lines.</source>
        <translation>Sebuah entri memerlukan setidaknya dua baris.</translation>
    </message>
    <message>
        <source>Another program keeps changing the books file. Try again in a moment.</source>
        <translation>Program lain terus mengubah berkas pembukuan. Coba lagi sebentar lagi.</translation>
    </message>
    <message>
        <source>Changed in two places</source>
        <translation>Diubah di dua tempat</translation>
    </message>
    <message>
        <source>Choose a bank or card account to import into.</source>
        <translation>Pilih rekening bank atau kartu tujuan impor.</translation>
    </message>
    <message>
        <source>Couldn’t undo</source>
        <translation>Tidak dapat membatalkan</translation>
    </message>
    <message>
        <source>Every line needs a debit or a credit amount.</source>
        <translation>Setiap baris memerlukan jumlah debit atau kredit.</translation>
    </message>
    <message>
        <source>Exchange rates must be greater than zero.</source>
        <translation>Kurs harus lebih besar dari nol.</translation>
    </message>
    <message>
        <source>Pick an account for every line.</source>
        <translation>Pilih akun untuk setiap baris.</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Ulangi</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Coba lagi</translation>
    </message>
    <message>
        <source>Previous period [step]</source>
        <translation>Periode sebelumnya</translation>
    </message>
    <message>
        <source>Next period [step]</source>
        <translation>Periode berikutnya</translation>
    </message>
    <message>
        <source>Custom range… [menu]</source>
        <translation>Rentang khusus…</translation>
    </message>
    <message>
        <source>From [date]</source>
        <translation>Dari</translation>
    </message>
    <message>
        <source>To [date]</source>
        <translation>Sampai</translation>
    </message>
    <message>
        <source>since %@</source>
        <translation>sejak %@</translation>
    </message>
    <message>
        <source>To is before From. Pick a date on or after %@.</source>
        <translation>Sampai lebih awal dari Dari. Pilih tanggal pada atau setelah %@.</translation>
    </message>
    <message>
        <source>Backup failed</source>
        <translation>Pencadangan gagal</translation>
    </message>
    <message>
        <source>Billed %@ on its date</source>
        <translation>%@ ditagih pada tanggalnya</translation>
    </message>
    <message>
        <source>Billed %ld payment plan terms on their dates</source>
        <translation>%ld termin rencana pembayaran ditagih pada tanggalnya</translation>
    </message>
    <message>
        <source>Couldn’t open “%@”</source>
        <translation>Tidak dapat membuka “%@”</translation>
    </message>
    <message>
        <source>Couldn’t reach the update server. Check your connection and try again.</source>
        <translation>Tidak dapat menghubungi server pembaruan. Periksa koneksi Anda lalu coba lagi.</translation>
    </message>
    <message>
        <source>Kelvo %@ is available</source>
        <translation>Kelvo %@ tersedia</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Buka</translation>
    </message>
    <message>
        <source>Quit without saving?</source>
        <translation>Keluar tanpa menyimpan?</translation>
    </message>
    <message>
        <source>See what’s new</source>
        <translation>Lihat yang baru</translation>
    </message>
    <message>
        <source>The file was left untouched. Showing the sample books, which won’t be saved.</source>
        <translation>Berkas tidak diubah. Menampilkan pembukuan contoh, yang tidak akan disimpan.</translation>
    </message>
    <message>
        <source>turn on the lock for Kelvo</source>
        <translation>mengaktifkan kunci untuk Kelvo</translation>
    </message>
    <message>
        <source>unlock your books</source>
        <translation>membuka kunci pembukuan Anda</translation>
    </message>
    <message>
        <source>Couldn’t bill the payment plan terms</source>
        <translation>Tidak dapat menagih termin rencana pembayaran</translation>
    </message>
    <message>
        <source>All time</source>
        <translation>Sepanjang waktu</translation>
    </message>
    <message>
        <source>Quarters and years follow your fiscal year (starts %@) · Settings › Fiscal year &amp; closing</source>
        <translation>Kuartal dan tahun mengikuti tahun buku Anda (mulai %@) · Pengaturan › Tahun buku &amp; penutupan</translation>
    </message>
    <message>
        <source>As of %@</source>
        <translation>Per %@</translation>
    </message>
    <message>
        <source>Previous month end</source>
        <translation>Akhir bulan sebelumnya</translation>
    </message>
    <message>
        <source>Next month end</source>
        <translation>Akhir bulan berikutnya</translation>
    </message>
    <message>
        <source>On a date</source>
        <translation>Pada tanggal</translation>
    </message>
    <message>
        <source>Pick a month end [menu]</source>
        <translation>Pilih akhir bulan</translation>
    </message>
    <message>
        <source>On a date… [menu]</source>
        <translation>Pada tanggal…</translation>
    </message>
    <message>
        <source>Pick a month</source>
        <translation>Pilih bulan</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>Bulan sebelumnya</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Bulan berikutnya</translation>
    </message>
    <message>
        <source>Previous year</source>
        <translation>Tahun sebelumnya</translation>
    </message>
    <message>
        <source>Next year</source>
        <translation>Tahun berikutnya</translation>
    </message>
    <message>
        <source>This month</source>
        <translation>Bulan ini</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Lainnya</translation>
    </message>
    <message>
        <source>Another program put other books in “%@”. Your changes are kept here: save them elsewhere with Export a Copy.</source>
        <translation>Program lain menaruh pembukuan lain di “%@”. Perubahan Anda tetap tersimpan di sini: simpan di tempat lain dengan Ekspor Salinan.</translation>
    </message>
    <message>
        <source>Another program used the same numbers meanwhile, so yours moved on: %@</source>
        <translation>Program lain memakai nomor yang sama sementara itu, jadi nomor Anda berpindah ke nomor berikutnya: %@</translation>
    </message>
    <message>
        <source>books name</source>
        <translation>nama pembukuan</translation>
    </message>
    <message>
        <source>reporting currency</source>
        <translation>mata uang pelaporan</translation>
    </message>
    <message>
        <source>exchange rates</source>
        <translation>kurs</translation>
    </message>
    <message>
        <source>closing date</source>
        <translation>tanggal tutup buku</translation>
    </message>
    <message>
        <source>tax settings</source>
        <translation>pengaturan pajak</translation>
    </message>
    <message>
        <source>business profile</source>
        <translation>profil usaha</translation>
    </message>
    <message>
        <source>number series</source>
        <translation>seri penomoran</translation>
    </message>
    <message>
        <source>control accounts</source>
        <translation>akun kontrol</translation>
    </message>
    <message>
        <source>investment settings</source>
        <translation>pengaturan investasi</translation>
    </message>
    <message>
        <source>setup checklist</source>
        <translation>daftar penyiapan</translation>
    </message>
    <message>
        <source>agent settings</source>
        <translation>pengaturan agen</translation>
    </message>
    <message>
        <source>forecast settings</source>
        <translation>pengaturan proyeksi</translation>
    </message>
    <message>
        <source>company valuation</source>
        <translation>valuasi perusahaan</translation>
    </message>
    <message>
        <source>statement layouts</source>
        <translation>tata letak rekening koran</translation>
    </message>
    <message>
        <source>trade file layouts</source>
        <translation>tata letak berkas transaksi efek</translation>
    </message>
    <message>
        <source>Your changes couldn’t be saved</source>
        <translation>Perubahan Anda tidak dapat disimpan</translation>
    </message>
    <message>
        <source>Switching anyway drops the changes that weren’t saved. Cancel keeps these books open, so you can try again or export a copy.</source>
        <translation>Beralih tetap akan membuang perubahan yang belum tersimpan. Batal membiarkan pembukuan ini tetap terbuka agar Anda dapat mencoba lagi atau mengekspor salinan.</translation>
    </message>
    <message>
        <source>Switch Anyway</source>
        <translation>Tetap Beralih</translation>
    </message>
    <message>
        <source>%@ is waiting for you</source>
        <translation>%@ menunggu Anda</translation>
    </message>
    <message numerus="yes">
        <source>%ld changes to approve</source>
        <translation>
            <numerusform>%ld perubahan untuk disetujui</numerusform>
        </translation>
    </message>
    <message>
        <source>%@ is waiting for you: %@</source>
        <translation>%@ menunggu Anda: %@</translation>
    </message>
    <message>
        <source>%@ is waiting for you: %ld changes</source>
        <translation>%@ menunggu Anda: %ld perubahan</translation>
    </message>
    <message>
        <source>%@ proposed a setup for %@</source>
        <translation>%@ mengusulkan penyiapan untuk %@</translation>
    </message>
    <message>
        <source>%@ made %ld changes</source>
        <translation>%@ membuat %ld perubahan</translation>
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
        <translation>Tinjau</translation>
    </message>
    <message numerus="yes">
        <source>%ld accounts</source>
        <translation>
            <numerusform>%ld akun</numerusform>
        </translation>
    </message>
    <message>
        <source>Opening balances · %@</source>
        <translation>Saldo awal · %@</translation>
    </message>
    <message>
        <source>Opening balances</source>
        <translation>Saldo awal</translation>
    </message>
    <message numerus="yes">
        <source>%ld contacts</source>
        <translation>
            <numerusform>%ld kontak</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld tax codes</source>
        <translation>
            <numerusform>%ld kode pajak</numerusform>
        </translation>
    </message>
    <message>
        <source>Business profile</source>
        <translation>Profil usaha</translation>
    </message>
    <message>
        <source>%@ is matched to a finished bank reconciliation. Reopen that reconciliation first.</source>
        <translation>%@ dicocokkan dengan rekonsiliasi bank yang sudah selesai. Buka kembali rekonsiliasi itu terlebih dahulu.</translation>
    </message>
    <message>
        <source>An agent changed %@ while you were editing. Your version was kept; the agent’s change is in the activity log.</source>
        <translation>Sebuah agen mengubah %@ saat Anda sedang menyunting. Versi Anda dipertahankan; perubahan agen ada di log aktivitas.</translation>
    </message>
    <message>
        <source>Debits (%@) and credits (%@) must be equal.</source>
        <translation>Debit (%@) dan kredit (%@) harus sama.</translation>
    </message>
    <message>
        <source>The books are closed through %@. Pick a later date.</source>
        <translation>Pembukuan ditutup sampai %@. Pilih tanggal yang lebih akhir.</translation>
    </message>
    <message>
        <source>There’s no %@ rate for %@. Add one in Settings → Currencies, then import again.</source>
        <translation>Tidak ada kurs %@ untuk %@. Tambahkan di Pengaturan → Mata uang, lalu impor lagi.</translation>
    </message>
    <message>
        <source>Save failed · %@</source>
        <translation>Gagal menyimpan · %@</translation>
    </message>
    <message>
        <source>Undid “%@”</source>
        <translation>“%@” dibatalkan</translation>
    </message>
    <message>
        <source>Accounting</source>
        <translation>Akuntansi</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>Aktivitas</translation>
    </message>
    <message>
        <source>Aging</source>
        <translation>Umur piutang dan utang</translation>
    </message>
    <message>
        <source>Analytics</source>
        <translation>Analitik</translation>
    </message>
    <message>
        <source>Balance sheet</source>
        <translation>Neraca</translation>
    </message>
    <message>
        <source>Banking</source>
        <translation>Perbankan</translation>
    </message>
    <message>
        <source>Bills</source>
        <translation>Tagihan pembelian</translation>
    </message>
    <message>
        <source>Books</source>
        <translation>Pembukuan</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Kalender</translation>
    </message>
    <message>
        <source>Cash flow</source>
        <translation>Arus kas</translation>
    </message>
    <message>
        <source>Chart of accounts</source>
        <translation>Bagan akun</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>Kontak</translation>
    </message>
    <message>
        <source>General ledger</source>
        <translation>Buku besar</translation>
    </message>
    <message>
        <source>Goals</source>
        <translation>Target</translation>
    </message>
    <message>
        <source>Insights</source>
        <translation>Wawasan</translation>
    </message>
    <message>
        <source>Investment gains</source>
        <translation>Laba/rugi investasi</translation>
    </message>
    <message>
        <source>Investments</source>
        <translation>Investasi</translation>
    </message>
    <message>
        <source>Investments [account group]</source>
        <translation>Investasi</translation>
    </message>
    <message>
        <source>Invoices</source>
        <translation>Faktur</translation>
    </message>
    <message>
        <source>Journal entries</source>
        <translation>Entri jurnal</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>Ikhtisar</translation>
    </message>
    <message>
        <source>Planner</source>
        <translation>Perencana</translation>
    </message>
    <message>
        <source>Profit &amp; loss</source>
        <translation>Laporan laba rugi</translation>
    </message>
    <message>
        <source>Reconciliation</source>
        <translation>Rekonsiliasi</translation>
    </message>
    <message>
        <source>Recurring</source>
        <translation>Berulang</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>Laporan</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Pengaturan</translation>
    </message>
    <message numerus="yes">
        <source>%ld exchange rates</source>
        <translation>
            <numerusform>%ld kurs</numerusform>
        </translation>
    </message>
    <message>
        <source>Couldn’t approve the change</source>
        <translation>Tidak dapat menyetujui perubahan</translation>
    </message>
    <message>
        <source>The books changed since it was asked; decline it and ask again.</source>
        <translation>Pembukuan berubah sejak permintaan ini; tolak lalu minta lagi.</translation>
    </message>
    <message numerus="yes">
        <source>Approved %ld changes</source>
        <translation>
            <numerusform>%ld perubahan disetujui</numerusform>
        </translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Urungkan</translation>
    </message>
    <message>
        <source>Couldn’t apply the setup</source>
        <translation>Tidak dapat menerapkan penyiapan</translation>
    </message>
    <message>
        <source>Setup from %@ applied</source>
        <translation>Penyiapan dari %@ diterapkan</translation>
    </message>
    <message>
        <source>%@ is ready as a draft</source>
        <translation>%@ siap sebagai draf</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Sunting</translation>
    </message>
    <message>
        <source>Couldn’t delete the draft</source>
        <translation>Tidak dapat menghapus draf</translation>
    </message>
    <message>
        <source>Couldn’t make the invoice</source>
        <translation>Tidak dapat membuat faktur</translation>
    </message>
    <message>
        <source>Couldn’t create recurring entries</source>
        <translation>Tidak dapat membuat entri berulang</translation>
    </message>
    <message>
        <source>Nothing due</source>
        <translation>Tidak ada yang jatuh tempo</translation>
    </message>
    <message>
        <source>All recurring items are up to date through %@.</source>
        <translation>Semua item berulang sudah mutakhir hingga %@.</translation>
    </message>
    <message>
        <source>Drafts to review: %ld. Recorded automatically: %ld.</source>
        <translation>Draf untuk ditinjau: %ld. Dicatat otomatis: %ld.</translation>
    </message>
    <message>
        <source>Invoices made: %@.</source>
        <translation>Faktur dibuat: %@.</translation>
    </message>
    <message>
        <source>Bills made: %@.</source>
        <translation>Tagihan pembelian dibuat: %@.</translation>
    </message>
    <message>
        <source>Entries created: %ld</source>
        <translation>Entri dibuat: %ld</translation>
    </message>
    <message>
        <source>Couldn’t post %@</source>
        <translation>Tidak dapat memposting %@</translation>
    </message>
    <message>
        <source>Kelvo books (%@)</source>
        <translation>Pembukuan Kelvo (%@)</translation>
    </message>
    <message>
        <source>Couldn’t move it to the Trash</source>
        <translation>Tidak dapat memindahkannya ke Tempat Sampah</translation>
    </message>
    <message>
        <source>Moved “%@” to the Trash</source>
        <translation>“%@” dipindahkan ke Tempat Sampah</translation>
    </message>
    <message>
        <source>Show Trash</source>
        <translation>Tampilkan Tempat Sampah</translation>
    </message>
    <message>
        <source>This computer has no Trash for this user: the data folder is not known.</source>
        <translation>Komputer ini tidak memiliki Tempat Sampah untuk pengguna ini: folder data tidak diketahui.</translation>
    </message>
    <message>
        <source>The Trash folder could not be made in “%@”.</source>
        <translation>Folder Tempat Sampah tidak dapat dibuat di “%@”.</translation>
    </message>
    <message>
        <source>Couldn’t create the sample</source>
        <translation>Tidak dapat membuat pembukuan contoh</translation>
    </message>
    <message>
        <source>Create Workspace</source>
        <translation>Buat Ruang Kerja</translation>
    </message>
    <message>
        <source>Couldn’t create the workspace</source>
        <translation>Tidak dapat membuat ruang kerja</translation>
    </message>
    <message>
        <source>Import &amp; Merge</source>
        <translation>Impor &amp; Gabungkan</translation>
    </message>
    <message>
        <source>Items added: %ld</source>
        <translation>Item ditambahkan: %ld</translation>
    </message>
    <message>
        <source>Already in your books: %ld</source>
        <translation>Sudah ada di pembukuan Anda: %ld</translation>
    </message>
    <message>
        <source>Different from your copy (your version was kept): %ld</source>
        <translation>Berbeda dari salinan Anda (versi Anda dipertahankan): %ld</translation>
    </message>
    <message>
        <source>Imported “%@”</source>
        <translation>“%@” diimpor</translation>
    </message>
    <message>
        <source>Couldn’t import that file</source>
        <translation>Tidak dapat mengimpor berkas itu</translation>
    </message>
    <message>
        <source>Export a Copy</source>
        <translation>Ekspor Salinan</translation>
    </message>
    <message>
        <source>Export failed</source>
        <translation>Ekspor gagal</translation>
    </message>
    <message>
        <source>Delete draft %@?</source>
        <translation>Hapus draf %@?</translation>
    </message>
    <message>
        <source>You can undo this from Activity.</source>
        <translation>Anda dapat mengurungkannya dari Aktivitas.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Hapus</translation>
    </message>
    <message>
        <source>Undo all %ld?</source>
        <translation>Urungkan semua %ld?</translation>
    </message>
    <message>
        <source>Every record these changes touched goes back the way it was, each as a change you can redo.</source>
        <translation>Setiap catatan yang disentuh perubahan ini kembali seperti semula, masing-masing sebagai perubahan yang dapat Anda ulangi.</translation>
    </message>
    <message>
        <source>Undo all</source>
        <translation>Urungkan semua</translation>
    </message>
    <message>
        <source>You</source>
        <translation>Anda</translation>
    </message>
    <message>
        <source>%@ made this change on %@. Undoing puts every record back the way it was before, as one new change you can redo.</source>
        <translation>%@ membuat perubahan ini pada %@. Mengurungkan mengembalikan setiap catatan seperti semula, sebagai satu perubahan baru yang dapat Anda ulangi.</translation>
    </message>
    <message>
        <source>Records it touches: %ld.</source>
        <translation>Catatan yang disentuh: %ld.</translation>
    </message>
    <message>
        <source>Later changes to the same records are overwritten.</source>
        <translation>Perubahan berikutnya pada catatan yang sama akan ditimpa.</translation>
    </message>
    <message>
        <source>Undo “%@”?</source>
        <translation>Urungkan “%@”?</translation>
    </message>
    <message>
        <source>Undo anyway</source>
        <translation>Tetap urungkan</translation>
    </message>
    <message>
        <source>Undo change</source>
        <translation>Urungkan perubahan</translation>
    </message>
    <message>
        <source>Remove %@?</source>
        <translation>Hapus %@?</translation>
    </message>
    <message>
        <source>Undoing takes it out of the books completely. To keep a trace, void it instead.</source>
        <translation>Mengurungkan akan mengeluarkannya sepenuhnya dari pembukuan. Untuk menyimpan jejak, batalkan saja.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Hapus</translation>
    </message>
    <message>
        <source>Void instead</source>
        <translation>Batalkan saja</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Batal</translation>
    </message>
    <message>
        <source>Taxes</source>
        <translation>Pajak</translation>
    </message>
    <message>
        <source>Transactions</source>
        <translation>Transaksi</translation>
    </message>
    <message>
        <source>Trial balance</source>
        <translation>Neraca saldo</translation>
    </message>
    <message>
        <source>Workspace</source>
        <translation>Ruang kerja</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hari ini</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>Minggu ini</translation>
    </message>
    <message>
        <source>Last week</source>
        <translation>Minggu lalu</translation>
    </message>
    <message>
        <source>Last month</source>
        <translation>Bulan lalu</translation>
    </message>
    <message>
        <source>This quarter</source>
        <translation>Kuartal ini</translation>
    </message>
    <message>
        <source>Last quarter</source>
        <translation>Kuartal lalu</translation>
    </message>
    <message>
        <source>This year</source>
        <translation>Tahun ini</translation>
    </message>
    <message>
        <source>Last year</source>
        <translation>Tahun lalu</translation>
    </message>
    <message>
        <source>Year to date</source>
        <translation>Tahun berjalan</translation>
    </message>
    <message>
        <source>Last 12 months</source>
        <translation>12 bulan terakhir</translation>
    </message>
    <message>
        <source>End of last month</source>
        <translation>Akhir bulan lalu</translation>
    </message>
    <message>
        <source>End of last quarter</source>
        <translation>Akhir kuartal lalu</translation>
    </message>
    <message>
        <source>End of last year</source>
        <translation>Akhir tahun lalu</translation>
    </message>
    <message>
        <source>End of this year</source>
        <translation>Akhir tahun ini</translation>
    </message>
    <message>
        <source>Custom range</source>
        <translation>Rentang khusus</translation>
    </message>
    <message>
        <source>Books closed for this whole period</source>
        <translation>Pembukuan ditutup untuk seluruh periode ini</translation>
    </message>
    <message>
        <source>Nothing changes until the range is valid; the page keeps the last good period.</source>
        <translation>Tidak ada yang berubah sampai rentangnya valid; halaman tetap memakai periode valid terakhir.</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Tampilkan</translation>
    </message>
    <message>
        <source>Assets</source>
        <translation>Aset</translation>
    </message>
    <message>
        <source>Liabilities</source>
        <translation>Liabilitas</translation>
    </message>
    <message>
        <source>Equity</source>
        <translation>Ekuitas</translation>
    </message>
    <message>
        <source>Income</source>
        <translation>Pendapatan</translation>
    </message>
    <message>
        <source>Expenses</source>
        <translation>Beban</translation>
    </message>
    <message>
        <source>Other accounts</source>
        <translation>Akun lainnya</translation>
    </message>
    <message>
        <source>In these books</source>
        <translation>Di pembukuan ini</translation>
    </message>
    <message>
        <source>Common</source>
        <translation>Umum</translation>
    </message>
    <message>
        <source>All currencies</source>
        <translation>Semua mata uang</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Pilih…</translation>
    </message>
    <message>
        <source>Any colour</source>
        <translation>Warna apa pun</translation>
    </message>
    <message>
        <source>Pick a colour from the screen</source>
        <translation>Ambil warna dari layar</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Terbaru</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Kembali</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Maju</translation>
    </message>
    <message>
        <source>Help for this screen</source>
        <translation>Bantuan untuk layar ini</translation>
    </message>
    <message>
        <source>Hide sidebar</source>
        <translation>Sembunyikan bilah samping</translation>
    </message>
    <message>
        <source>Show sidebar</source>
        <translation>Tampilkan bilah samping</translation>
    </message>
    <message>
        <source>Kelvo</source>
        <translation>Kelvo</translation>
    </message>
    <message>
        <source>Needs you: %ld</source>
        <translation>Perlu Anda tangani: %ld</translation>
    </message>
    <message>
        <source>Nothing needs you</source>
        <translation>Tidak ada yang perlu Anda tangani</translation>
    </message>
    <message>
        <source>Open the AI panel (Ctrl+J)</source>
        <translation>Buka panel AI (Ctrl+J)</translation>
    </message>
    <message>
        <source>No matches</source>
        <translation>Tidak ada yang cocok</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Cari</translation>
    </message>
    <message>
        <source>Suggestions</source>
        <translation>Saran</translation>
    </message>
    <message>
        <source>Or type your own in the field.</source>
        <translation>Atau ketik sendiri di kolom.</translation>
    </message>
    <message>
        <source>%1 is matched to a finished bank reconciliation. Reopen that reconciliation first.</source>
        <translation>%1 dicocokkan dengan rekonsiliasi bank yang sudah selesai. Buka kembali rekonsiliasi itu terlebih dahulu.</translation>
    </message>
    <message>
        <source>An agent changed %1 while you were editing. Your version was kept; the agent’s change is in the activity log.</source>
        <translation>Sebuah agen mengubah %1 saat Anda sedang menyunting. Versi Anda dipertahankan; perubahan agen ada di log aktivitas.</translation>
    </message>
    <message>
        <source>Debits (%1) and credits (%2) must be equal.</source>
        <translation>Debit (%1) dan kredit (%2) harus sama.</translation>
    </message>
    <message>
        <source>Save failed · %1</source>
        <translation>Gagal menyimpan · %1</translation>
    </message>
    <message>
        <source>The books are closed through %1. Pick a later date.</source>
        <translation>Pembukuan ditutup sampai %1. Pilih tanggal yang lebih akhir.</translation>
    </message>
    <message>
        <source>There’s no %1 rate for %2. Add one in Settings → Currencies, then import again.</source>
        <translation>Tidak ada kurs %1 untuk %2. Tambahkan di Pengaturan → Mata uang, lalu impor lagi.</translation>
    </message>
    <message>
        <source>Undid “%1”</source>
        <translation>“%1” dibatalkan</translation>
    </message>
    <message>
        <source>%@ can connect. Ask it to try again.</source>
        <translation>%@ dapat terhubung. Minta untuk mencoba lagi.</translation>
    </message>
    <message>
        <source>%@ wants to connect to Kelvo</source>
        <translation>%@ ingin terhubung ke Kelvo</translation>
    </message>
    <message>
        <source>%@ wants to create a workspace</source>
        <translation>%@ ingin membuat ruang kerja</translation>
    </message>
    <message>
        <source>%@ won’t be able to connect</source>
        <translation>%@ tidak akan bisa terhubung</translation>
    </message>
    <message>
        <source>%ld px</source>
        <translation>%ld px</translation>
    </message>
    <message>
        <source>A program on this computer is asking to work in your books. Allow it only if you just set it up.</source>
        <translation>Sebuah program di komputer ini meminta akses ke pembukuan Anda. Izinkan hanya jika Anda baru saja memasangnya.</translation>
    </message>
    <message>
        <source>A separate set of books, saved as a .kelvo file you choose.</source>
        <translation>Pembukuan terpisah, disimpan sebagai file .kelvo pilihan Anda.</translation>
    </message>
    <message>
        <source>AI apps keep working with the access you gave them in AI agents.</source>
        <translation>Aplikasi AI tetap bekerja dengan akses yang Anda berikan di Agen AI.</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>Izinkan</translation>
    </message>
    <message numerus="yes">
        <source>Also move its %ld backups to the Trash</source>
        <translation>
            <numerusform>Pindahkan juga %ld cadangannya ke Tempat Sampah</numerusform>
        </translation>
    </message>
    <message>
        <source>Another program already uses this name. Allow this one only if you just set it up.</source>
        <translation>Program lain sudah memakai nama ini. Izinkan yang ini hanya jika Anda baru saja memasangnya.</translation>
    </message>
    <message>
        <source>App</source>
        <translation>Aplikasi</translation>
    </message>
    <message>
        <source>Ask AI</source>
        <translation>Tanya AI</translation>
    </message>
    <message>
        <source>Ask agent: “%@”</source>
        <translation>Tanya agen: “%@”</translation>
    </message>
    <message>
        <source>Books language</source>
        <translation>Bahasa pembukuan</translation>
    </message>
    <message>
        <source>Books start</source>
        <translation>Awal pembukuan</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>Keduanya</translation>
    </message>
    <message>
        <source>Business name</source>
        <translation>Nama usaha</translation>
    </message>
    <message>
        <source>Buy, sell, income or fee</source>
        <translation>Beli, jual, pendapatan, atau biaya</translation>
    </message>
    <message>
        <source>Can do</source>
        <translation>Dapat</translation>
    </message>
    <message>
        <source>Change in Settings → AI agents</source>
        <translation>Ubah di Pengaturan → Agen AI</translation>
    </message>
    <message>
        <source>Choose a logo</source>
        <translation>Pilih logo</translation>
    </message>
    <message>
        <source>Choose image…</source>
        <translation>Pilih gambar…</translation>
    </message>
    <message>
        <source>Close books</source>
        <translation>Tutup buku</translation>
    </message>
    <message>
        <source>Close the AI panel (Ctrl+J)</source>
        <translation>Tutup panel AI (Ctrl+J)</translation>
    </message>
    <message>
        <source>Close the books through %@?</source>
        <translation>Tutup buku hingga %@?</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Tutup</translation>
    </message>
    <message>
        <source>Couldn’t close the books</source>
        <translation>Tidak dapat menutup buku</translation>
    </message>
    <message>
        <source>Couldn’t save your answer</source>
        <translation>Tidak dapat menyimpan jawaban Anda</translation>
    </message>
    <message>
        <source>Create workspace</source>
        <translation>Buat ruang kerja</translation>
    </message>
    <message>
        <source>Create workspace…</source>
        <translation>Buat ruang kerja…</translation>
    </message>
    <message>
        <source>Created “%@” for %@</source>
        <translation>“%@” dibuat untuk %@</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Pelanggan</translation>
    </message>
    <message>
        <source>Don’t allow</source>
        <translation>Jangan izinkan</translation>
    </message>
    <message>
        <source>Double-entry accounting that stays on this computer.</source>
        <translation>Pembukuan berpasangan yang tetap di komputer ini.</translation>
    </message>
    <message>
        <source>Drag to resize · double-click to reset</source>
        <translation>Seret untuk mengubah ukuran · klik dua kali untuk mengatur ulang</translation>
    </message>
    <message>
        <source>Fiscal year starts</source>
        <translation>Awal tahun buku</translation>
    </message>
    <message>
        <source>Folded</source>
        <translation>Terlipat</translation>
    </message>
    <message>
        <source>Freelancer</source>
        <translation>Pekerja lepas</translation>
    </message>
    <message>
        <source>Hide %@</source>
        <translation>Sembunyikan %@</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Gambar</translation>
    </message>
    <message>
        <source>It’s added to your workspace list. The agent can then work in it with the permissions you set in Settings → AI agents.</source>
        <translation>Ruang kerja ini ditambahkan ke daftar Anda. Agen lalu dapat bekerja di dalamnya dengan izin yang Anda atur di Pengaturan → Agen AI.</translation>
    </message>
    <message>
        <source>Kelvo books</source>
        <translation>Pembukuan Kelvo</translation>
    </message>
    <message>
        <source>Kelvo is locked</source>
        <translation>Kelvo terkunci</translation>
    </message>
    <message>
        <source>Kind of business</source>
        <translation>Jenis usaha</translation>
    </message>
    <message>
        <source>Login password</source>
        <translation>Kata sandi login</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>Pindahkan ke Tempat Sampah</translation>
    </message>
    <message>
        <source>Move to Trash…</source>
        <translation>Pindahkan ke Tempat Sampah…</translation>
    </message>
    <message>
        <source>Move “%@” to the Trash?</source>
        <translation>Pindahkan “%@” ke Tempat Sampah?</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nama</translation>
    </message>
    <message>
        <source>Names for the starter accounts and tax codes, and the default language for invoices. The app itself keeps its own language, and you can rename anything later.</source>
        <translation>Nama akun dan kode pajak awal, serta bahasa bawaan faktur. Aplikasi tetap memakai bahasanya sendiri, dan Anda bisa mengganti nama apa pun nanti.</translation>
    </message>
    <message>
        <source>Navigate</source>
        <translation>Navigasi</translation>
    </message>
    <message>
        <source>New to bookkeeping?</source>
        <translation>Baru mengenal pembukuan?</translation>
    </message>
    <message>
        <source>New workspace</source>
        <translation>Ruang kerja baru</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Tidak ada</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Jangan sekarang</translation>
    </message>
    <message>
        <source>Not saved to disk</source>
        <translation>Belum disimpan ke disk</translation>
    </message>
    <message>
        <source>Not saved · sample</source>
        <translation>Belum disimpan · contoh</translation>
    </message>
    <message>
        <source>Not signed</source>
        <translation>Tidak ditandatangani</translation>
    </message>
    <message>
        <source>Nothing on or before that day can be added or changed until you reopen it in Settings. Months that are reconciled and paid are a good place to close.</source>
        <translation>Tidak ada yang bisa ditambahkan atau diubah pada atau sebelum tanggal itu sampai Anda membukanya lagi di Pengaturan. Bulan yang sudah direkonsiliasi dan dibayar adalah titik yang baik untuk ditutup.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Open Workspace</source>
        <translation>Buka Ruang Kerja</translation>
    </message>
    <message>
        <source>Opening %@…</source>
        <translation>Membuka %@…</translation>
    </message>
    <message>
        <source>Products</source>
        <translation>Produk</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Program</translation>
    </message>
    <message>
        <source>Rate (%)</source>
        <translation>Tarif (%)</translation>
    </message>
    <message>
        <source>Read “Double-entry in five minutes”</source>
        <translation>Baca “Pembukuan berpasangan dalam lima menit”</translation>
    </message>
    <message>
        <source>Record a %@ trade</source>
        <translation>Catat transaksi %@</translation>
    </message>
    <message>
        <source>Remove from list</source>
        <translation>Hapus dari daftar</translation>
    </message>
    <message>
        <source>Remove image</source>
        <translation>Hapus gambar</translation>
    </message>
    <message>
        <source>Reporting currency</source>
        <translation>Mata uang pelaporan</translation>
    </message>
    <message>
        <source>Reports, budgets and goals use the reporting currency; accounts can still hold others. Opening balances are dated the day before the books start. You’ll add your address and tax ID in the setup checklist.</source>
        <translation>Laporan, anggaran, dan target memakai mata uang pelaporan; akun tetap bisa memakai mata uang lain. Saldo awal bertanggal sehari sebelum awal pembukuan. Anda akan menambahkan alamat dan NPWP di daftar penyiapan.</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Jalankan</translation>
    </message>
    <message>
        <source>Sales tax</source>
        <translation>Pajak penjualan</translation>
    </message>
    <message>
        <source>Sample books</source>
        <translation>Pembukuan contoh</translation>
    </message>
    <message>
        <source>Saved as</source>
        <translation>Disimpan sebagai</translation>
    </message>
    <message>
        <source>Saved · %@</source>
        <translation>Tersimpan · %@</translation>
    </message>
    <message>
        <source>Saving…</source>
        <translation>Menyimpan…</translation>
    </message>
    <message>
        <source>Search and commands (Ctrl+K)</source>
        <translation>Cari dan perintah (Ctrl+K)</translation>
    </message>
    <message>
        <source>Search, run a command, or ask AI…</source>
        <translation>Cari, jalankan perintah, atau tanya AI…</translation>
    </message>
    <message>
        <source>Services</source>
        <translation>Jasa</translation>
    </message>
    <message>
        <source>Settings → Privacy &amp; security</source>
        <translation>Pengaturan → Privasi &amp; keamanan</translation>
    </message>
    <message>
        <source>Show %@</source>
        <translation>Tampilkan %@</translation>
    </message>
    <message>
        <source>Show in File Manager</source>
        <translation>Tampilkan di Pengelola File</translation>
    </message>
    <message>
        <source>Signed by</source>
        <translation>Ditandatangani oleh</translation>
    </message>
    <message>
        <source>Start small</source>
        <translation>Mulai dari yang kecil</translation>
    </message>
    <message>
        <source>Start your own</source>
        <translation>Mulai milik Anda</translation>
    </message>
    <message>
        <source>Starter chart</source>
        <translation>Bagan akun awal</translation>
    </message>
    <message numerus="yes">
        <source>Starts with %ld accounts and no tax codes. Change any of them later in Chart of accounts.</source>
        <translation>
            <numerusform>Dimulai dengan %ld akun dan tanpa kode pajak. Ubah kapan saja nanti di Bagan akun.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Starts with %ld accounts and the tax codes %@. Change any of them later.</source>
        <translation>
            <numerusform>Dimulai dengan %ld akun dan kode pajak %@. Ubah kapan saja nanti.</numerusform>
        </translation>
    </message>
    <message>
        <source>Switch workspace</source>
        <translation>Ganti ruang kerja</translation>
    </message>
    <message>
        <source>Tax on sales</source>
        <translation>Pajak atas penjualan</translation>
    </message>
    <message>
        <source>That password is wrong. Try again.</source>
        <translation>Kata sandi salah. Coba lagi.</translation>
    </message>
    <message>
        <source>That record is no longer in the books, so its editor was closed.</source>
        <translation>Catatan itu tidak lagi ada di pembukuan, jadi penyuntingnya ditutup.</translation>
    </message>
    <message>
        <source>The AI chat isn’t available in this version yet, so the question wasn’t sent.</source>
        <translation>Obrolan AI belum tersedia di versi ini, jadi pertanyaan tidak dikirim.</translation>
    </message>
    <message>
        <source>The AI chat isn’t available in this version yet.</source>
        <translation>Obrolan AI belum tersedia di versi ini.</translation>
    </message>
    <message>
        <source>The file goes to the Trash. You can still put it back from your file manager until you empty the Trash. Agents can never delete workspaces.</source>
        <translation>File dipindahkan ke Tempat Sampah. Anda masih bisa mengembalikannya dari pengelola file sebelum Tempat Sampah dikosongkan. Agen tidak pernah dapat menghapus ruang kerja.</translation>
    </message>
    <message>
        <source>This editor isn’t available in this version yet.</source>
        <translation>Penyunting ini belum tersedia di versi ini.</translation>
    </message>
    <message>
        <source>This screen isn’t available in this version yet.</source>
        <translation>Layar ini belum tersedia di versi ini.</translation>
    </message>
    <message>
        <source>This version can’t check your password yet, so it can’t unlock.</source>
        <translation>Versi ini belum dapat memeriksa kata sandi Anda, jadi tidak dapat membuka kunci.</translation>
    </message>
    <message>
        <source>Type %@ to confirm</source>
        <translation>Ketik %@ untuk mengonfirmasi</translation>
    </message>
    <message>
        <source>Type the password you use to log in to this computer.</source>
        <translation>Ketik kata sandi yang Anda pakai untuk masuk ke komputer ini.</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Buka kunci</translation>
    </message>
    <message>
        <source>VAT · GST</source>
        <translation>PPN · GST</translation>
    </message>
    <message>
        <source>Vendor</source>
        <translation>Pemasok</translation>
    </message>
    <message>
        <source>Welcome to Kelvo</source>
        <translation>Selamat datang di Kelvo</translation>
    </message>
    <message>
        <source>What Settings → AI agents allows, in every workspace in your list</source>
        <translation>Yang diizinkan Pengaturan → Agen AI, di setiap ruang kerja dalam daftar Anda</translation>
    </message>
    <message>
        <source>What Settings → AI agents allows, in the workspace open in Kelvo</source>
        <translation>Yang diizinkan Pengaturan → Agen AI, di ruang kerja yang terbuka di Kelvo</translation>
    </message>
    <message>
        <source>Workspaces</source>
        <translation>Ruang kerja</translation>
    </message>
    <message>
        <source>Your books are stored on this computer only</source>
        <translation>Pembukuan Anda hanya disimpan di komputer ini</translation>
    </message>
    <message>
        <source>You’re asked once for each program. If another program uses the same name, Kelvo asks again.</source>
        <translation>Anda ditanya sekali untuk setiap program. Jika program lain memakai nama yang sama, Kelvo akan bertanya lagi.</translation>
    </message>
    <message>
        <source>e.g. Harbor &amp; Pine Studio</source>
        <translation>mis. Harbor &amp; Pine Studio</translation>
    </message>
    <message>
        <source>“%@” isn’t available in this version yet.</source>
        <translation>“%@” belum tersedia di versi ini.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Bantuan</translation>
    </message>
    <message>
        <source>Transaction</source>
        <translation>Transaksi</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Akun</translation>
    </message>
    <message>
        <source>Money account</source>
        <translation>Akun kas</translation>
    </message>
    <message>
        <source>Rename group</source>
        <translation>Ganti nama grup</translation>
    </message>
    <message>
        <source>Recurring item</source>
        <translation>Item berulang</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Kontak</translation>
    </message>
    <message>
        <source>Tax code</source>
        <translation>Kode pajak</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Dokumen</translation>
    </message>
    <message>
        <source>Record payment</source>
        <translation>Catat pembayaran</translation>
    </message>
    <message>
        <source>Record refund</source>
        <translation>Catat pengembalian dana</translation>
    </message>
    <message>
        <source>Record tax payment</source>
        <translation>Catat pembayaran pajak</translation>
    </message>
    <message>
        <source>Record tax refund</source>
        <translation>Catat restitusi pajak</translation>
    </message>
    <message>
        <source>Mark as filed</source>
        <translation>Tandai sudah dilaporkan</translation>
    </message>
    <message>
        <source>Scenario change</source>
        <translation>Perubahan skenario</translation>
    </message>
    <message>
        <source>Budget</source>
        <translation>Anggaran</translation>
    </message>
    <message>
        <source>Goal</source>
        <translation>Target</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Ekspor</translation>
    </message>
    <message>
        <source>Import bank statement</source>
        <translation>Impor rekening koran</translation>
    </message>
    <message>
        <source>Setup proposal</source>
        <translation>Usulan penyiapan</translation>
    </message>
    <message>
        <source>Customer statement</source>
        <translation>Laporan rekening pelanggan</translation>
    </message>
    <message>
        <source>Holding</source>
        <translation>Aset investasi</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Ganti nama</translation>
    </message>
    <message>
        <source>Trade</source>
        <translation>Transaksi</translation>
    </message>
    <message>
        <source>Update prices</source>
        <translation>Perbarui harga</translation>
    </message>
    <message>
        <source>Import trades</source>
        <translation>Impor transaksi</translation>
    </message>
    <message>
        <source>Void entry</source>
        <translation>Batalkan entri</translation>
    </message>
    <message>
        <source>AI provider</source>
        <translation>Penyedia AI</translation>
    </message>
    <message>
        <source>Pending changes</source>
        <translation>Perubahan tertunda</translation>
    </message>
    <message>
        <source>Company value</source>
        <translation>Nilai perusahaan</translation>
    </message>
    <message>
        <source>Investment settings</source>
        <translation>Pengaturan investasi</translation>
    </message>
    <message>
        <source>Agency, studio, consulting</source>
        <translation>Agensi, studio, konsultan</translation>
    </message>
    <message>
        <source>Shop, e-commerce, wholesale</source>
        <translation>Toko, e-commerce, grosir</translation>
    </message>
    <message>
        <source>One person, client work</source>
        <translation>Satu orang, pekerjaan klien</translation>
    </message>
    <message>
        <source>Only what Kelvo needs to work; add the rest as you go</source>
        <translation>Hanya yang dibutuhkan Kelvo; tambahkan sisanya sambil jalan</translation>
    </message>
    <message>
        <source>No tax</source>
        <translation>Tanpa pajak</translation>
    </message>
    <message>
        <source>e.g. 8.25</source>
        <translation>mis. 8,25</translation>
    </message>
    <message>
        <source>e.g. 11</source>
        <translation>mis. 11</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Tindakan</translation>
    </message>
    <message>
        <source>Go to</source>
        <translation>Buka</translation>
    </message>
    <message>
        <source>Accounts &amp; contacts</source>
        <translation>Akun &amp; kontak</translation>
    </message>
    <message>
        <source>Invoices &amp; bills</source>
        <translation>Faktur &amp; tagihan pembelian</translation>
    </message>
    <message>
        <source>Entries</source>
        <translation>Entri</translation>
    </message>
    <message>
        <source>New transaction</source>
        <translation>Transaksi baru</translation>
    </message>
    <message>
        <source>New invoice</source>
        <translation>Faktur baru</translation>
    </message>
    <message>
        <source>New bill</source>
        <translation>Tagihan pembelian baru</translation>
    </message>
    <message>
        <source>New recurring item</source>
        <translation>Item berulang baru</translation>
    </message>
    <message>
        <source>New account</source>
        <translation>Akun baru</translation>
    </message>
    <message>
        <source>New contact</source>
        <translation>Kontak baru</translation>
    </message>
    <message>
        <source>Create due drafts</source>
        <translation>Buat draf jatuh tempo</translation>
    </message>
    <message>
        <source>Import bank statement…</source>
        <translation>Impor rekening koran…</translation>
    </message>
    <message>
        <source>New holding</source>
        <translation>Aset investasi baru</translation>
    </message>
    <message>
        <source>Record trade</source>
        <translation>Catat transaksi</translation>
    </message>
    <message>
        <source>Import trades from a broker…</source>
        <translation>Impor transaksi dari pialang…</translation>
    </message>
    <message>
        <source>Back up now</source>
        <translation>Cadangkan sekarang</translation>
    </message>
    <message>
        <source>Export a copy…</source>
        <translation>Ekspor salinan…</translation>
    </message>
    <message>
        <source>Start my books</source>
        <translation>Mulai pembukuan saya</translation>
    </message>
    <message>
        <source>Name your business, pick a chart of accounts and your currency. About two minutes.</source>
        <translation>Beri nama usaha Anda, pilih bagan akun dan mata uang. Sekitar dua menit.</translation>
    </message>
    <message>
        <source>Explore the sample</source>
        <translation>Jelajahi contoh</translation>
    </message>
    <message>
        <source>Kelvo Studio, a design studio with two years of books. Nothing you do there touches your own.</source>
        <translation>Kelvo Studio, studio desain dengan pembukuan dua tahun. Apa pun yang Anda lakukan di sana tidak menyentuh milik Anda.</translation>
    </message>
    <message>
        <source>Open a file…</source>
        <translation>Buka file…</translation>
    </message>
    <message>
        <source>A .kelvo file from a backup, your accountant, or another computer.</source>
        <translation>File .kelvo dari cadangan, akuntan Anda, atau komputer lain.</translation>
    </message>
    <message>
        <source>New workspace…</source>
        <translation>Ruang kerja baru…</translation>
    </message>
    <message>
        <source>Open…</source>
        <translation>Buka…</translation>
    </message>
    <message>
        <source>Open sample books</source>
        <translation>Buka pembukuan contoh</translation>
    </message>
    <message>
        <source>Business profile…</source>
        <translation>Profil usaha…</translation>
    </message>
    <message>
        <source>No results for “%@”</source>
        <translation>Tidak ada hasil untuk “%@”</translation>
    </message>
    <message>
        <source>Clear search</source>
        <translation>Hapus pencarian</translation>
    </message>
    <message>
        <source>SUGGESTED</source>
        <translation>SARAN</translation>
    </message>
    <message>
        <source>No group</source>
        <translation>Tanpa grup</translation>
    </message>
    <message>
        <source>Find or create a group</source>
        <translation>Cari atau buat grup</translation>
    </message>
    <message>
        <source>Create group “%@”</source>
        <translation>Buat grup “%@”</translation>
    </message>
    <message>
        <source>No groups for this type yet. Type a name to create one.</source>
        <translation>Belum ada grup untuk jenis ini. Ketik nama untuk membuatnya.</translation>
    </message>
    <message>
        <source>Only groups for this account’s type are listed.</source>
        <translation>Hanya grup untuk jenis akun ini yang ditampilkan.</translation>
    </message>
    <message>
        <source>Your password couldn’t be checked: %@</source>
        <translation>Kata sandi Anda tidak dapat diperiksa: %@</translation>
    </message>
    <message>
        <source>Discount</source>
        <translation>Diskon</translation>
    </message>
    <message>
        <source>Term %ld of %ld</source>
        <translation>Termin %ld dari %ld</translation>
    </message>
    <message>
        <source>%@ holds %@</source>
        <translation>%@ menyimpan %@</translation>
    </message>
    <message>
        <source>%@ in %@</source>
        <translation>%@ dalam %@</translation>
    </message>
    <message>
        <source>%@ in %@ [an amount in a month]</source>
        <translation>%@ pada %@</translation>
    </message>
    <message>
        <source>%@ isn’t linked to any bill</source>
        <translation>%@ tidak terkait dengan tagihan pembelian mana pun</translation>
    </message>
    <message>
        <source>%@ isn’t linked to any invoice</source>
        <translation>%@ tidak terkait dengan faktur mana pun</translation>
    </message>
    <message>
        <source>%@ statement showed %@ · reconciled</source>
        <translation>Laporan %@ menunjukkan %@ · direkonsiliasi</translation>
    </message>
    <message>
        <source>%@, so it stays.</source>
        <translation>%@, jadi tetap ada.</translation>
    </message>
    <message numerus="yes">
        <source>%ld accounts match “%@” in their name, code or group.</source>
        <translation>
            <numerusform>%ld akun cocok dengan “%@” pada nama, kode, atau grupnya.</numerusform>
        </translation>
    </message>
    <message>
        <source>%ld archived hidden</source>
        <translation>%ld diarsipkan disembunyikan</translation>
    </message>
    <message numerus="yes">
        <source>%ld characters</source>
        <translation>
            <numerusform>%ld karakter</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld entries</source>
        <translation>
            <numerusform>%ld entri</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld entries use it, so the kind stays %@.</source>
        <translation>
            <numerusform>%ld entri menggunakannya, jadi jenisnya tetap %@.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld groups</source>
        <translation>
            <numerusform>%ld grup</numerusform>
        </translation>
    </message>
    <message>
        <source>%ld of %ld shown</source>
        <translation>%ld dari %ld ditampilkan</translation>
    </message>
    <message>
        <source>+ %ld archived</source>
        <translation>+ %ld diarsipkan</translation>
    </message>
    <message>
        <source>6150</source>
        <translation>6150</translation>
    </message>
    <message>
        <source>A bank, cash or card account shows on Banking and can be reconciled.</source>
        <translation>Akun bank, kas, atau kartu tampil di Perbankan dan dapat direkonsiliasi.</translation>
    </message>
    <message>
        <source>Accounts in five types, grouped the way most businesses report. Rename, add or archive accounts as you go; balances fill in as you record transactions, invoices and bills.</source>
        <translation>Akun dalam lima jenis, dikelompokkan seperti laporan kebanyakan bisnis. Ganti nama, tambah, atau arsipkan akun sambil jalan; saldo terisi saat Anda mencatat transaksi, faktur, dan tagihan pembelian.</translation>
    </message>
    <message>
        <source>Add account</source>
        <translation>Tambah akun</translation>
    </message>
    <message>
        <source>Add account here</source>
        <translation>Tambah akun di sini</translation>
    </message>
    <message>
        <source>Add another bank account to free it.</source>
        <translation>Tambahkan akun bank lain untuk membebaskannya.</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Semua</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>Arsipkan</translation>
    </message>
    <message>
        <source>Archive %@?</source>
        <translation>Arsipkan %@?</translation>
    </message>
    <message>
        <source>Archived</source>
        <translation>Diarsipkan</translation>
    </message>
    <message>
        <source>Archived accounts are searched too when Show archived is on.</source>
        <translation>Akun yang diarsipkan juga dicari saat Tampilkan arsip aktif.</translation>
    </message>
    <message>
        <source>Archived accounts are searched too.</source>
        <translation>Akun yang diarsipkan juga dicari.</translation>
    </message>
    <message>
        <source>Archived · hidden from lists and pickers. Nothing new can post here.</source>
        <translation>Diarsipkan · disembunyikan dari daftar dan pemilih. Tidak ada yang baru dapat diposting di sini.</translation>
    </message>
    <message>
        <source>Archive…</source>
        <translation>Arsipkan…</translation>
    </message>
    <message>
        <source>Asset</source>
        <translation>Aset</translation>
    </message>
    <message>
        <source>Assets = Liabilities + Equity + Income − expenses</source>
        <translation>Aset = Liabilitas + Ekuitas + Pendapatan − beban</translation>
    </message>
    <message>
        <source>Assets don’t equal Liabilities + Equity + Income − expenses. A posted entry doesn’t balance.</source>
        <translation>Aset tidak sama dengan Liabilitas + Ekuitas + Pendapatan − beban. Ada entri yang diposting tidak seimbang.</translation>
    </message>
    <message>
        <source>Balanced</source>
        <translation>Seimbang</translation>
    </message>
    <message>
        <source>Bank [kind]</source>
        <translation>Bank</translation>
    </message>
    <message>
        <source>Bank account</source>
        <translation>Rekening bank</translation>
    </message>
    <message>
        <source>Bank, cash and card accounts are assets or liabilities: choose Asset or Liability to mark one.</source>
        <translation>Akun bank, kas, dan kartu adalah aset atau liabilitas: pilih Aset atau Liabilitas untuk menandainya.</translation>
    </message>
    <message>
        <source>Bills post what you owe suppliers to this account.</source>
        <translation>Tagihan pembelian memposting utang Anda kepada pemasok ke akun ini.</translation>
    </message>
    <message>
        <source>Card</source>
        <translation>Kartu</translation>
    </message>
    <message>
        <source>Card [kind]</source>
        <translation>Kartu</translation>
    </message>
    <message>
        <source>Cash [kind]</source>
        <translation>Kas</translation>
    </message>
    <message>
        <source>Cash account</source>
        <translation>Akun kas</translation>
    </message>
    <message>
        <source>Choose another account for this job in its account form first.</source>
        <translation>Pilih akun lain untuk tugas ini di formulir akunnya terlebih dahulu.</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Kode</translation>
    </message>
    <message>
        <source>Copy code</source>
        <translation>Salin kode</translation>
    </message>
    <message>
        <source>Couldn’t delete the account</source>
        <translation>Tidak dapat menghapus akun</translation>
    </message>
    <message>
        <source>Couldn’t remove the group</source>
        <translation>Tidak dapat menghapus grup</translation>
    </message>
    <message>
        <source>Couldn’t save the account</source>
        <translation>Tidak dapat menyimpan akun</translation>
    </message>
    <message>
        <source>Credit</source>
        <translation>Kredit</translation>
    </message>
    <message>
        <source>Currencies</source>
        <translation>Mata uang</translation>
    </message>
    <message>
        <source>Debit</source>
        <translation>Debit</translation>
    </message>
    <message>
        <source>Delete %@?</source>
        <translation>Hapus %@?</translation>
    </message>
    <message>
        <source>Delete account</source>
        <translation>Hapus akun</translation>
    </message>
    <message>
        <source>Delete…</source>
        <translation>Hapus…</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Tutup</translation>
    </message>
    <message>
        <source>Doesn’t match open bills</source>
        <translation>Tidak cocok dengan tagihan pembelian terbuka</translation>
    </message>
    <message>
        <source>Doesn’t match open invoices</source>
        <translation>Tidak cocok dengan faktur terbuka</translation>
    </message>
    <message>
        <source>Earlier years</source>
        <translation>Tahun sebelumnya</translation>
    </message>
    <message>
        <source>Earned in %@</source>
        <translation>Diperoleh pada %@</translation>
    </message>
    <message>
        <source>Earned since %@</source>
        <translation>Diperoleh sejak %@</translation>
    </message>
    <message>
        <source>Earnings from earlier years · not posted</source>
        <translation>Laba tahun-tahun sebelumnya · tidak diposting</translation>
    </message>
    <message>
        <source>Edit account</source>
        <translation>Edit akun</translation>
    </message>
    <message>
        <source>Exchange gains and losses</source>
        <translation>Laba rugi selisih kurs</translation>
    </message>
    <message>
        <source>Expense</source>
        <translation>Beban</translation>
    </message>
    <message>
        <source>Gains and losses from exchange rates are booked here.</source>
        <translation>Laba dan rugi dari kurs dibukukan di sini.</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Grup</translation>
    </message>
    <message>
        <source>Group actions</source>
        <translation>Tindakan grup</translation>
    </message>
    <message>
        <source>Hide unused</source>
        <translation>Sembunyikan yang tidak dipakai</translation>
    </message>
    <message>
        <source>Income − expenses</source>
        <translation>Pendapatan − beban</translation>
    </message>
    <message>
        <source>Invoices post what customers owe to this account.</source>
        <translation>Faktur memposting piutang pelanggan ke akun ini.</translation>
    </message>
    <message>
        <source>It appears in your chart, pickers and reports.</source>
        <translation>Akun ini muncul di bagan, pemilih, dan laporan Anda.</translation>
    </message>
    <message>
        <source>It has no entries, so nothing else changes. You can undo this from Activity.</source>
        <translation>Akun ini tidak punya entri, jadi tidak ada yang lain berubah. Anda dapat membatalkannya dari Aktivitas.</translation>
    </message>
    <message>
        <source>It has no entries.</source>
        <translation>Tidak ada entri.</translation>
    </message>
    <message>
        <source>It leaves lists and pickers, and nothing new can post to it. Its history stays in the books and every report, and Restore brings it back.</source>
        <translation>Akun hilang dari daftar dan pemilih, dan tidak ada yang baru dapat diposting. Riwayatnya tetap ada di pembukuan dan setiap laporan, dan Pulihkan mengembalikannya.</translation>
    </message>
    <message numerus="yes">
        <source>Its %ld accounts stay and move out of the group. Nothing in the books changes.</source>
        <translation>
            <numerusform>%ld akunnya tetap ada dan keluar dari grup. Tidak ada yang berubah di pembukuan.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Its %ld entries and %@ still count in %@ and every report.</source>
        <translation>
            <numerusform>%ld entrinya dan %@ tetap dihitung di %@ dan setiap laporan.</numerusform>
        </translation>
    </message>
    <message>
        <source>Its account stays and moves out of the group. Nothing in the books changes.</source>
        <translation>Akunnya tetap ada dan keluar dari grup. Tidak ada yang berubah di pembukuan.</translation>
    </message>
    <message>
        <source>Its balance of %@ still counts in the totals.</source>
        <translation>Saldonya sebesar %@ tetap dihitung dalam total.</translation>
    </message>
    <message>
        <source>Its entry and %@ still count in %@ and every report.</source>
        <translation>Entrinya dan %@ tetap dihitung di %@ dan setiap laporan.</translation>
    </message>
    <message>
        <source>It’s your only bank account, so Banking and transactions need it.</source>
        <translation>Ini satu-satunya rekening bank Anda, jadi Perbankan dan transaksi membutuhkannya.</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Jenis</translation>
    </message>
    <message>
        <source>Last entry</source>
        <translation>Entri terakhir</translation>
    </message>
    <message>
        <source>Last reconciled</source>
        <translation>Terakhir direkonsiliasi</translation>
    </message>
    <message>
        <source>Learn the chart</source>
        <translation>Pelajari bagan</translation>
    </message>
    <message>
        <source>Liability</source>
        <translation>Liabilitas</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Daftar</translation>
    </message>
    <message>
        <source>Locked while it does this job.</source>
        <translation>Terkunci selama menjalankan tugas ini.</translation>
    </message>
    <message>
        <source>Matches</source>
        <translation>Cocok</translation>
    </message>
    <message>
        <source>Merge into…</source>
        <translation>Gabungkan ke…</translation>
    </message>
    <message>
        <source>Most accounts use one. A multi-currency wallet can hold several.</source>
        <translation>Sebagian besar akun memakai satu. Dompet multimata uang dapat menyimpan beberapa.</translation>
    </message>
    <message>
        <source>Name it to add it</source>
        <translation>Beri nama untuk menambahkannya</translation>
    </message>
    <message>
        <source>Name, code and group were searched.</source>
        <translation>Nama, kode, dan grup telah dicari.</translation>
    </message>
    <message>
        <source>Never reconciled</source>
        <translation>Belum pernah direkonsiliasi</translation>
    </message>
    <message>
        <source>New account in %@</source>
        <translation>Akun baru di %@</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Berikutnya</translation>
    </message>
    <message>
        <source>Next free</source>
        <translation>Berikutnya yang kosong</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Tidak</translation>
    </message>
    <message>
        <source>No entries use this account yet, so it can be deleted.</source>
        <translation>Belum ada entri yang memakai akun ini, jadi dapat dihapus.</translation>
    </message>
    <message>
        <source>No entries yet</source>
        <translation>Belum ada entri</translation>
    </message>
    <message>
        <source>Nobody has used this account yet, so it can be deleted from the … menu.</source>
        <translation>Belum ada yang memakai akun ini, jadi dapat dihapus dari menu ….</translation>
    </message>
    <message>
        <source>Nobody has used this account yet. It does a job for the app, so it stays.</source>
        <translation>Belum ada yang memakai akun ini. Akun ini menjalankan tugas untuk aplikasi, jadi tetap ada.</translation>
    </message>
    <message>
        <source>None set: it posts in %@, the books’ currency.</source>
        <translation>Tidak ada: akun memposting dalam %@, mata uang pembukuan.</translation>
    </message>
    <message>
        <source>Normal balance</source>
        <translation>Saldo normal</translation>
    </message>
    <message>
        <source>Not yet</source>
        <translation>Belum</translation>
    </message>
    <message>
        <source>Nothing is posted yet, so every account is unused.</source>
        <translation>Belum ada yang diposting, jadi semua akun tidak dipakai.</translation>
    </message>
    <message>
        <source>Nothing to show</source>
        <translation>Tidak ada yang ditampilkan</translation>
    </message>
    <message>
        <source>Off by %@</source>
        <translation>Selisih %@</translation>
    </message>
    <message>
        <source>Only bank account</source>
        <translation>Satu-satunya rekening bank</translation>
    </message>
    <message>
        <source>Open in ledger</source>
        <translation>Buka di buku besar</translation>
    </message>
    <message>
        <source>Pick one, or type a name to create it.</source>
        <translation>Pilih salah satu, atau ketik nama untuk membuatnya.</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Sebelumnya</translation>
    </message>
    <message>
        <source>Profit of earlier fiscal years. Income and expenses restart at each fiscal year, so this line keeps the books balanced. Nothing is posted.</source>
        <translation>Laba tahun buku sebelumnya. Pendapatan dan beban mulai lagi setiap tahun buku, jadi baris ini menjaga pembukuan tetap seimbang. Tidak ada yang diposting.</translation>
    </message>
    <message>
        <source>Reconcile</source>
        <translation>Rekonsiliasi</translation>
    </message>
    <message>
        <source>Remove group</source>
        <translation>Hapus grup</translation>
    </message>
    <message>
        <source>Remove group…</source>
        <translation>Hapus grup…</translation>
    </message>
    <message>
        <source>Remove the group “%@”?</source>
        <translation>Hapus grup “%@”?</translation>
    </message>
    <message>
        <source>Rename group…</source>
        <translation>Ganti nama grup…</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Pulihkan</translation>
    </message>
    <message>
        <source>Role</source>
        <translation>Peran</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Simpan</translation>
    </message>
    <message>
        <source>Search name, code or group</source>
        <translation>Cari nama, kode, atau grup</translation>
    </message>
    <message>
        <source>Searching names, codes and group names</source>
        <translation>Mencari nama, kode, dan nama grup</translation>
    </message>
    <message>
        <source>Show archived</source>
        <translation>Tampilkan arsip</translation>
    </message>
    <message>
        <source>Show archived accounts</source>
        <translation>Tampilkan akun yang diarsipkan</translation>
    </message>
    <message>
        <source>Shows on Banking and can be reconciled.</source>
        <translation>Tampil di Perbankan dan dapat direkonsiliasi.</translation>
    </message>
    <message>
        <source>Spent in %@</source>
        <translation>Dibelanjakan pada %@</translation>
    </message>
    <message>
        <source>Spent since %@</source>
        <translation>Dibelanjakan sejak %@</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Jenis</translation>
    </message>
    <message>
        <source>Used by</source>
        <translation>Dipakai oleh</translation>
    </message>
    <message>
        <source>Used by bills</source>
        <translation>Dipakai oleh tagihan pembelian</translation>
    </message>
    <message>
        <source>Used by invoices</source>
        <translation>Dipakai oleh faktur</translation>
    </message>
    <message>
        <source>You can rename it, but it can’t be deleted, archived or changed to another type while it does this job.</source>
        <translation>Anda dapat mengganti namanya, tetapi tidak dapat menghapus, mengarsipkan, atau mengubah jenisnya selama menjalankan tugas ini.</translation>
    </message>
    <message>
        <source>Your starter chart</source>
        <translation>Bagan awal Anda</translation>
    </message>
    <message>
        <source>e.g. Software subscriptions</source>
        <translation>mis. Langganan perangkat lunak</translation>
    </message>
    <message>
        <source>from the group’s menu</source>
        <translation>dari menu grup</translation>
    </message>
    <message>
        <source>group name matches</source>
        <translation>nama grup cocok</translation>
    </message>
    <message>
        <source>in credit</source>
        <translation>dalam kredit</translation>
    </message>
    <message>
        <source>last %@</source>
        <translation>terakhir %@</translation>
    </message>
    <message>
        <source>no entries</source>
        <translation>tanpa entri</translation>
    </message>
    <message>
        <source>nothing since %@</source>
        <translation>tidak ada sejak %@</translation>
    </message>
    <message>
        <source>one entry</source>
        <translation>satu entri</translation>
    </message>
    <message>
        <source>owed</source>
        <translation>terutang</translation>
    </message>
    <message>
        <source>shown while open</source>
        <translation>ditampilkan selama terbuka</translation>
    </message>
    <message>
        <source>Every account here is unused. Turn off Hide unused to see them.</source>
        <translation>Semua akun di sini tidak dipakai. Matikan Sembunyikan yang tidak dipakai untuk melihatnya.</translation>
    </message>
    <message>
        <source>%@ already exists in %@.</source>
        <translation>%@ sudah ada di %@.</translation>
    </message>
    <message>
        <source>%@ goes away and its accounts keep their codes, names and history. Nothing in the books changes.</source>
        <translation>%@ dihapus dan akun-akunnya tetap memiliki kode, nama, dan riwayatnya. Tidak ada yang berubah di pembukuan.</translation>
    </message>
    <message numerus="yes">
        <source>%ld accounts in %@</source>
        <translation>
            <numerusform>%ld akun di %@</numerusform>
        </translation>
    </message>
    <message>
        <source>Choose a group</source>
        <translation>Pilih grup</translation>
    </message>
    <message>
        <source>Couldn’t merge the groups</source>
        <translation>Tidak dapat menggabungkan grup</translation>
    </message>
    <message>
        <source>Couldn’t rename the group</source>
        <translation>Tidak dapat mengganti nama grup</translation>
    </message>
    <message>
        <source>Into</source>
        <translation>Ke</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Gabungkan</translation>
    </message>
    <message>
        <source>Merge %@ into…</source>
        <translation>Gabungkan %@ ke…</translation>
    </message>
    <message>
        <source>Merge into %@</source>
        <translation>Gabungkan ke %@</translation>
    </message>
    <message>
        <source>Nothing in the books changes.</source>
        <translation>Tidak ada yang berubah di pembukuan.</translation>
    </message>
    <message>
        <source>Only groups in %@ are listed.</source>
        <translation>Hanya grup di %@ yang ditampilkan.</translation>
    </message>
    <message numerus="yes">
        <source>Renames it on all %ld accounts.</source>
        <translation>
            <numerusform>Mengganti namanya di semua %ld akun.</numerusform>
        </translation>
    </message>
    <message>
        <source>Renames it on its account.</source>
        <translation>Mengganti namanya di akunnya.</translation>
    </message>
    <message>
        <source>There is no other group in %@ to merge into. Rename it to create one.</source>
        <translation>Tidak ada grup lain di %@ untuk digabungkan. Ganti namanya untuk membuat grup.</translation>
    </message>
    <message>
        <source>Draft</source>
        <translation>Draf</translation>
    </message>
    <message numerus="yes">
        <source>%ld pages</source>
        <translation>
            <numerusform>%ld halaman</numerusform>
        </translation>
    </message>
    <message>
        <source>Full invoice</source>
        <translation>Faktur lengkap</translation>
    </message>
    <message>
        <source>Payment request · term %ld of %ld</source>
        <translation>Permintaan pembayaran · termin %ld dari %ld</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Pas</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Cetak</translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation>Ekspor PDF</translation>
    </message>
    <message>
        <source>Not in the books any more</source>
        <translation>Tidak ada lagi di pembukuan</translation>
    </message>
    <message>
        <source>This document was deleted or undone.</source>
        <translation>Dokumen ini dihapus atau dibatalkan.</translation>
    </message>
    <message>
        <source>Couldn’t make the preview</source>
        <translation>Pratinjau tidak dapat dibuat</translation>
    </message>
    <message>
        <source>Try Export PDF instead.</source>
        <translation>Coba Ekspor PDF saja.</translation>
    </message>
    <message>
        <source>Couldn’t export</source>
        <translation>Gagal mengekspor</translation>
    </message>
    <message>
        <source>Password-protect the PDF</source>
        <translation>Lindungi PDF dengan kata sandi</translation>
    </message>
    <message>
        <source>It opens only with the password. Send the password separately, by message or a call.</source>
        <translation>Hanya terbuka dengan kata sandi. Kirim kata sandi secara terpisah, lewat pesan atau telepon.</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Kata sandi</translation>
    </message>
    <message>
        <source>Suggest</source>
        <translation>Sarankan</translation>
    </message>
    <message>
        <source>Use at least 6 characters.</source>
        <translation>Gunakan minimal 6 karakter.</translation>
    </message>
    <message>
        <source>Use at least 6 characters for the password, or untick Password-protect the PDF.</source>
        <translation>Gunakan minimal 6 karakter untuk kata sandi, atau hapus centang Lindungi PDF dengan kata sandi.</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Pratinjau</translation>
    </message>
    <message>
        <source>Exactly what the PDF looks like</source>
        <translation>Persis seperti tampilan PDF</translation>
    </message>
    <message>
        <source>Fit the page, or show it at 100%</source>
        <translation>Paskan halaman, atau tampilkan 100%</translation>
    </message>
    <message numerus="yes">
        <source>%ld bills are still open (%@) on %@.</source>
        <translation>
            <numerusform>%ld tagihan pembelian masih terbuka (%@) di %@.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld invoices are still open (%@) on %@.</source>
        <translation>
            <numerusform>%ld faktur masih terbuka (%@) di %@.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 bill is still open (%@) on %@.</source>
        <translation>1 tagihan pembelian masih terbuka (%@) di %@.</translation>
    </message>
    <message>
        <source>1 invoice is still open (%@) on %@.</source>
        <translation>1 faktur masih terbuka (%@) di %@.</translation>
    </message>
    <message>
        <source>Bills already issued keep settling on %@: their payments, refunds and credit notes clear the account they were issued to.</source>
        <translation>Tagihan pembelian yang sudah diterbitkan tetap diselesaikan di %@: pembayaran, pengembalian dana, dan nota kreditnya menyelesaikan akun tempat tagihan pembelian itu diterbitkan.</translation>
    </message>
    <message>
        <source>Choose account</source>
        <translation>Pilih akun</translation>
    </message>
    <message>
        <source>Couldn’t switch the account</source>
        <translation>Tidak dapat mengganti akun</translation>
    </message>
    <message>
        <source>From now on, every new bill posts what you owe to %@.</source>
        <translation>Mulai sekarang, setiap tagihan pembelian baru memposting utang Anda ke %@.</translation>
    </message>
    <message>
        <source>From now on, every new invoice posts what the customer owes to %@.</source>
        <translation>Mulai sekarang, setiap faktur baru memposting piutang pelanggan ke %@.</translation>
    </message>
    <message>
        <source>From now on, gains and losses from exchange rates are booked to %@.</source>
        <translation>Mulai sekarang, laba dan rugi kurs dibukukan ke %@.</translation>
    </message>
    <message>
        <source>Hand this job to</source>
        <translation>Serahkan tugas ini ke</translation>
    </message>
    <message>
        <source>Invoices already issued keep settling on %@: their payments, refunds and credit notes clear the account they were issued to.</source>
        <translation>Faktur yang sudah diterbitkan tetap diselesaikan di %@: pembayaran, pengembalian dana, dan nota kreditnya menyelesaikan akun tempat faktur itu diterbitkan.</translation>
    </message>
    <message>
        <source>No other account can do this job yet: add one of the same type first.</source>
        <translation>Belum ada akun lain yang dapat menjalankan tugas ini: tambahkan akun dengan jenis yang sama terlebih dahulu.</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Sekarang</translation>
    </message>
    <message>
        <source>Past entries don’t move: %@ keeps its %@ and its history.</source>
        <translation>Entri lama tidak berpindah: %@ tetap memiliki %@ dan riwayatnya.</translation>
    </message>
    <message>
        <source>Switch…</source>
        <translation>Ganti…</translation>
    </message>
    <message>
        <source>They are paid off there, so both accounts hold some for a while; the Aging report and the check in the panel add them up.</source>
        <translation>Semuanya dilunasi di sana, jadi kedua akun menyimpan sebagian untuk sementara; laporan umur piutang dan utang serta pemeriksaan di panel menjumlahkannya.</translation>
    </message>
    <message>
        <source>Use %@</source>
        <translation>Gunakan %@</translation>
    </message>
    <message>
        <source>Use %@ for bills</source>
        <translation>Gunakan %@ untuk tagihan pembelian</translation>
    </message>
    <message>
        <source>Use %@ for bills?</source>
        <translation>Gunakan %@ untuk tagihan pembelian?</translation>
    </message>
    <message>
        <source>Use %@ for exchange gains and losses?</source>
        <translation>Gunakan %@ untuk laba rugi selisih kurs?</translation>
    </message>
    <message>
        <source>Use %@ for invoices</source>
        <translation>Gunakan %@ untuk faktur</translation>
    </message>
    <message>
        <source>Use %@ for invoices?</source>
        <translation>Gunakan %@ untuk faktur?</translation>
    </message>
    <message>
        <source>You can switch back here any time.</source>
        <translation>Anda dapat mengganti kembali di sini kapan saja.</translation>
    </message>
    <message>
        <source>Kelvo is trying to %@.</source>
        <translation>Kelvo mencoba %@.</translation>
    </message>
    <message>
        <source>Type your login password to allow this.</source>
        <translation>Ketik kata sandi masuk Anda untuk mengizinkannya.</translation>
    </message>
    <message>
        <source>%@ · no rate</source>
        <translation>%@ · tanpa kurs</translation>
    </message>
    <message>
        <source>Balances</source>
        <translation>Saldo</translation>
    </message>
    <message>
        <source>Recent activity</source>
        <translation>Aktivitas terbaru</translation>
    </message>
    <message>
        <source>in %@</source>
        <translation>dalam %@</translation>
    </message>
    <message>
        <source>rate</source>
        <translation>kurs</translation>
    </message>
    <message>
        <source>%@ fixes the separators for all its invoices, so this %@ invoice is written %@, not %@.</source>
        <translation>%@ menetapkan pemisah untuk semua fakturnya, jadi faktur %@ ini ditulis %@, bukan %@.</translation>
    </message>
    <message>
        <source>This invoice is in %@ and %@, so amounts are written %@.</source>
        <translation>Faktur ini dalam %@ dan %@, jadi jumlah ditulis %@.</translation>
    </message>
    <message>
        <source>Your books stay in %@ (%@).</source>
        <translation>Pembukuan Anda tetap dalam %@ (%@).</translation>
    </message>
    <message>
        <source>How amounts are written on this invoice</source>
        <translation>Cara jumlah ditulis di faktur ini</translation>
    </message>
    <message>
        <source>%@ on %@</source>
        <translation>%@ atas %@</translation>
    </message>
    <message>
        <source>Accepted by</source>
        <translation>Disetujui oleh</translation>
    </message>
    <message>
        <source>Account name</source>
        <translation>Nama rekening</translation>
    </message>
    <message>
        <source>Account number</source>
        <translation>Nomor rekening</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Jumlah</translation>
    </message>
    <message>
        <source>Amount due</source>
        <translation>Jumlah terutang</translation>
    </message>
    <message>
        <source>Amount due now</source>
        <translation>Terutang sekarang</translation>
    </message>
    <message>
        <source>Amount in words</source>
        <translation>Terbilang</translation>
    </message>
    <message>
        <source>Amount paid</source>
        <translation>Jumlah dibayar</translation>
    </message>
    <message>
        <source>Attn. %@</source>
        <translation>Up. %@</translation>
    </message>
    <message>
        <source>Balance due</source>
        <translation>Sisa tagihan</translation>
    </message>
    <message>
        <source>Bank</source>
        <translation>Bank</translation>
    </message>
    <message>
        <source>Bank details print once the invoice is issued.</source>
        <translation>Rincian bank dicetak setelah faktur diterbitkan.</translation>
    </message>
    <message>
        <source>Bill</source>
        <translation>Tagihan pembelian</translation>
    </message>
    <message>
        <source>Bill from %@</source>
        <translation>Tagihan pembelian dari %@</translation>
    </message>
    <message>
        <source>Billed in full on %@, paid in parts</source>
        <translation>Ditagih penuh pada %@, dibayar bertahap</translation>
    </message>
    <message>
        <source>Billed to</source>
        <translation>Ditagihkan kepada</translation>
    </message>
    <message>
        <source>Branch, SWIFT or IBAN</source>
        <translation>Cabang, SWIFT atau IBAN</translation>
    </message>
    <message>
        <source>Brought forward</source>
        <translation>Saldo pindahan</translation>
    </message>
    <message>
        <source>Carried forward</source>
        <translation>Saldo dipindahkan</translation>
    </message>
    <message>
        <source>Contract total</source>
        <translation>Total kontrak</translation>
    </message>
    <message>
        <source>Credit note</source>
        <translation>Nota kredit</translation>
    </message>
    <message>
        <source>Credit total</source>
        <translation>Total nota kredit</translation>
    </message>
    <message>
        <source>Credited</source>
        <translation>Dikreditkan</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Tanggal</translation>
    </message>
    <message>
        <source>Date, name and signature</source>
        <translation>Tanggal, nama, dan tanda tangan</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Deskripsi</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Rincian</translation>
    </message>
    <message>
        <source>Disc.</source>
        <translation>Disk.</translation>
    </message>
    <message>
        <source>Draft · not issued yet, don’t pay it.</source>
        <translation>Draf · belum diterbitkan, jangan dibayar.</translation>
    </message>
    <message>
        <source>Due</source>
        <translation>Jatuh tempo</translation>
    </message>
    <message>
        <source>For</source>
        <translation>Untuk</translation>
    </message>
    <message>
        <source>Internal copy</source>
        <translation>Salinan internal</translation>
    </message>
    <message>
        <source>Internal copy of the supplier’s bill.</source>
        <translation>Salinan internal tagihan pembelian dari pemasok.</translation>
    </message>
    <message>
        <source>Invoice</source>
        <translation>Faktur</translation>
    </message>
    <message>
        <source>Invoice %@</source>
        <translation>Faktur %@</translation>
    </message>
    <message>
        <source>Invoice total</source>
        <translation>Total faktur</translation>
    </message>
    <message>
        <source>Issued</source>
        <translation>Diterbitkan</translation>
    </message>
    <message>
        <source>Left after this</source>
        <translation>Sisa setelah ini</translation>
    </message>
    <message>
        <source>Left to pay</source>
        <translation>Sisa yang harus dibayar</translation>
    </message>
    <message>
        <source>Next payment</source>
        <translation>Pembayaran berikutnya</translation>
    </message>
    <message>
        <source>No bank account in %@ is set up. Ask %@ for payment details.</source>
        <translation>Belum ada rekening bank dalam %@. Mintalah rincian pembayaran kepada %@.</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Not yet [paid]</source>
        <translation>Belum dibayar</translation>
    </message>
    <message>
        <source>Nothing else to pay</source>
        <translation>Tidak ada lagi yang harus dibayar</translation>
    </message>
    <message>
        <source>Number given on issue</source>
        <translation>Nomor diberikan saat terbit</translation>
    </message>
    <message>
        <source>Paid</source>
        <translation>Lunas</translation>
    </message>
    <message>
        <source>Paid in full on %@. Thank you!</source>
        <translation>Lunas pada %@. Terima kasih!</translation>
    </message>
    <message>
        <source>Paid so far</source>
        <translation>Dibayar sejauh ini</translation>
    </message>
    <message>
        <source>Part paid</source>
        <translation>Dibayar sebagian</translation>
    </message>
    <message>
        <source>Pay to</source>
        <translation>Bayar ke</translation>
    </message>
    <message>
        <source>Payment by bank transfer</source>
        <translation>Pembayaran melalui transfer bank</translation>
    </message>
    <message>
        <source>Payment plan</source>
        <translation>Rencana pembayaran</translation>
    </message>
    <message>
        <source>Payment request</source>
        <translation>Permintaan pembayaran</translation>
    </message>
    <message>
        <source>Payments go to the oldest term first.</source>
        <translation>Pembayaran dialokasikan ke termin tertua lebih dulu.</translation>
    </message>
    <message>
        <source>Qty</source>
        <translation>Jml.</translation>
    </message>
    <message>
        <source>Questions? %@</source>
        <translation>Ada pertanyaan? %@</translation>
    </message>
    <message>
        <source>Quote</source>
        <translation>Penawaran</translation>
    </message>
    <message>
        <source>Received %@ of %@ · on %@</source>
        <translation>Diterima %@ dari %@ · pada %@</translation>
    </message>
    <message>
        <source>Reference</source>
        <translation>Referensi</translation>
    </message>
    <message>
        <source>Refund due</source>
        <translation>Pengembalian terutang</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>Dikirim</translation>
    </message>
    <message>
        <source>Stamp and signature</source>
        <translation>Stempel dan tanda tangan</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Subtotal</source>
        <translation>Subtotal</translation>
    </message>
    <message>
        <source>Subtotal · discounts included</source>
        <translation>Subtotal · termasuk diskon</translation>
    </message>
    <message>
        <source>Tax ID %@</source>
        <translation>NPWP %@</translation>
    </message>
    <message>
        <source>Reg. no. %@</source>
        <translation>No. registrasi %@</translation>
    </message>
    <message>
        <source>Term</source>
        <translation>Termin</translation>
    </message>
    <message>
        <source>Terms</source>
        <translation>Syarat</translation>
    </message>
    <message>
        <source>%ld payments</source>
        <translation>%ld pembayaran</translation>
    </message>
    <message>
        <source>%ld payments, billed in full</source>
        <translation>%ld pembayaran, ditagih penuh</translation>
    </message>
    <message>
        <source>Thank you for your business.</source>
        <translation>Terima kasih atas kepercayaan Anda.</translation>
    </message>
    <message>
        <source>This credit note</source>
        <translation>Nota kredit ini</translation>
    </message>
    <message>
        <source>This credit note reduces invoice %@.</source>
        <translation>Nota kredit ini mengurangi faktur %@.</translation>
    </message>
    <message>
        <source>This invoice was voided. Don’t pay it.</source>
        <translation>Faktur ini dibatalkan. Jangan dibayar.</translation>
    </message>
    <message>
        <source>This payment closes invoice %@.</source>
        <translation>Pembayaran ini melunasi faktur %@.</translation>
    </message>
    <message>
        <source>This request</source>
        <translation>Permintaan ini</translation>
    </message>
    <message>
        <source>Then</source>
        <translation>Selanjutnya</translation>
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
        <translation>Total terutang sekarang</translation>
    </message>
    <message>
        <source>Unit price</source>
        <translation>Harga satuan</translation>
    </message>
    <message>
        <source>Unpaid</source>
        <translation>Belum dibayar</translation>
    </message>
    <message>
        <source>Valid until</source>
        <translation>Berlaku sampai</translation>
    </message>
    <message>
        <source>Vendor credit</source>
        <translation>Nota kredit pemasok</translation>
    </message>
    <message>
        <source>Voided</source>
        <translation>Dibatalkan</translation>
    </message>
    <message>
        <source>continued</source>
        <translation>lanjutan</translation>
    </message>
    <message>
        <source>internal copy</source>
        <translation>salinan internal</translation>
    </message>
    <message>
        <source>term %ld of %ld</source>
        <translation>termin %ld dari %ld</translation>
    </message>
    <message>
        <source>Entries posted straight to this account don’t belong to a bill, so they never show up as something to pay.</source>
        <translation>Entri yang diposting langsung ke akun ini tidak terkait tagihan pembelian, jadi tidak pernah muncul sebagai sesuatu yang harus dibayar.</translation>
    </message>
    <message>
        <source>Entries posted straight to this account don’t belong to an invoice, so nobody is asked to pay them. Use an invoice, or post them elsewhere.</source>
        <translation>Entri yang diposting langsung ke akun ini tidak terkait faktur, jadi tidak ada yang diminta membayarnya. Gunakan faktur, atau posting ke akun lain.</translation>
    </message>
    <message>
        <source>In the books</source>
        <translation>Di pembukuan</translation>
    </message>
    <message>
        <source>Matches open bills</source>
        <translation>Cocok dengan tagihan pembelian terbuka</translation>
    </message>
    <message>
        <source>Matches open invoices</source>
        <translation>Cocok dengan faktur terbuka</translation>
    </message>
    <message>
        <source>Not linked to a document</source>
        <translation>Tidak terkait dokumen</translation>
    </message>
    <message>
        <source>Open bills</source>
        <translation>Tagihan pembelian terbuka</translation>
    </message>
    <message>
        <source>Open invoices</source>
        <translation>Faktur terbuka</translation>
    </message>
    <message>
        <source>Printed in %@ and %@ for %@. The app’s screens keep %@.</source>
        <translation>Dicetak dalam %@ dan %@ untuk %@. Layar aplikasi tetap %@.</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Saldo</translation>
    </message>
    <message>
        <source>Before your books started</source>
        <translation>Sebelum pembukuan Anda dimulai</translation>
    </message>
    <message>
        <source>Click to open the ledger</source>
        <translation>Klik untuk membuka buku besar</translation>
    </message>
    <message>
        <source>Month-end balance</source>
        <translation>Saldo akhir bulan</translation>
    </message>
    <message>
        <source>Monthly total</source>
        <translation>Total bulanan</translation>
    </message>
    <message>
        <source>books start %@</source>
        <translation>pembukuan mulai %@</translation>
    </message>
    <message>
        <source>%@ hasn’t started. Lines dated in it will show here as they are posted.</source>
        <translation>%@ belum dimulai. Baris bertanggal di dalamnya akan tampil di sini setelah dibukukan.</translation>
    </message>
    <message>
        <source>Books closed through %@ · lines above can’t change</source>
        <translation>Pembukuan ditutup hingga %@ · baris di atas tidak dapat diubah</translation>
    </message>
    <message>
        <source>Closing balance · %@</source>
        <translation>Saldo akhir · %@</translation>
    </message>
    <message>
        <source>Fiscal year %@ · Settings › Fiscal year &amp; closing</source>
        <translation>Tahun buku %@ · Pengaturan › Tahun buku &amp; penutupan</translation>
    </message>
    <message>
        <source>New fiscal year · %@</source>
        <translation>Tahun buku baru · %@</translation>
    </message>
    <message>
        <source>New fiscal year · %@ · the balance starts again at 0</source>
        <translation>Tahun buku baru · %@ · saldo dimulai lagi dari 0</translation>
    </message>
    <message>
        <source>No lines in %@. The balance didn’t move.</source>
        <translation>Tidak ada baris di %@. Saldo tidak berubah.</translation>
    </message>
    <message>
        <source>Opening balance · %@</source>
        <translation>Saldo awal · %@</translation>
    </message>
    <message>
        <source>Profit of the fiscal year that ended %@ · added on %@</source>
        <translation>Laba tahun buku yang berakhir %@ · ditambahkan pada %@</translation>
    </message>
    <message>
        <source>Since fiscal year start · %@</source>
        <translation>Sejak awal tahun buku · %@</translation>
    </message>
    <message>
        <source>Profit of every fiscal year before %@, worked out from income and expenses · included in the opening</source>
        <translation>Laba setiap tahun buku sebelum %@, dihitung dari pendapatan dan beban · termasuk dalam saldo awal</translation>
    </message>
    <message>
        <source>Change…</source>
        <translation>Ubah…</translation>
    </message>
    <message>
        <source>The books’ fiscal year is set to start in month %ld, which doesn’t exist, so the dates to pick count the year from %@.</source>
        <translation>Tahun buku pembukuan diatur mulai pada bulan %ld, yang tidak ada, jadi tanggal yang bisa dipilih menghitung tahun dari %@.</translation>
    </message>
    <message>
        <source>Brand</source>
        <translation>Merek</translation>
    </message>
    <message>
        <source>Couldn’t change the brand</source>
        <translation>Gagal mengubah merek</translation>
    </message>
    <message>
        <source>Couldn’t change the language</source>
        <translation>Gagal mengubah bahasa</translation>
    </message>
    <message>
        <source>Customer’s · %@</source>
        <translation>Pelanggan · %@</translation>
    </message>
    <message>
        <source>Agent</source>
        <translation>Agen</translation>
    </message>
    <message>
        <source>Ask agent</source>
        <translation>Tanya agen</translation>
    </message>
    <message>
        <source>Export a Copy…</source>
        <translation>Ekspor salinan…</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Berkas</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Cari</translation>
    </message>
    <message>
        <source>Help for This Screen</source>
        <translation>Bantuan untuk layar ini</translation>
    </message>
    <message>
        <source>Hide Sidebar</source>
        <translation>Sembunyikan bilah samping</translation>
    </message>
    <message>
        <source>Import &amp; Merge…</source>
        <translation>Impor &amp; gabungkan…</translation>
    </message>
    <message>
        <source>Import Bank Statement…</source>
        <translation>Impor rekening koran…</translation>
    </message>
    <message>
        <source>Kelvo Help</source>
        <translation>Bantuan Kelvo</translation>
    </message>
    <message>
        <source>New Transaction…</source>
        <translation>Transaksi baru…</translation>
    </message>
    <message>
        <source>New Workspace…</source>
        <translation>Ruang kerja baru…</translation>
    </message>
    <message>
        <source>Open Fresh Sample Books</source>
        <translation>Buka pembukuan contoh baru</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Keluar</translation>
    </message>
    <message>
        <source>Redo %@</source>
        <translation>Ulangi %@</translation>
    </message>
    <message>
        <source>Search and Commands…</source>
        <translation>Cari dan perintah…</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Pengaturan…</translation>
    </message>
    <message>
        <source>Show Sidebar</source>
        <translation>Tampilkan bilah samping</translation>
    </message>
    <message>
        <source>Switch Workspace…</source>
        <translation>Ganti ruang kerja…</translation>
    </message>
    <message>
        <source>Undo %@</source>
        <translation>Urungkan %@</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Tampilan</translation>
    </message>
    <message>
        <source>%@ created “%@”</source>
        <translation>%@ membuat “%@”</translation>
    </message>
    <message>
        <source>%@ per 1 %@</source>
        <translation>%@ per 1 %@</translation>
    </message>
    <message>
        <source>%@ proposes a setup for %@</source>
        <translation>%@ mengusulkan penyiapan untuk %@</translation>
    </message>
    <message>
        <source>%@ rate on %@</source>
        <translation>Kurs %@ pada %@</translation>
    </message>
    <message>
        <source>1 problem to fix</source>
        <translation>1 masalah perlu diperbaiki</translation>
    </message>
    <message>
        <source>Accounts</source>
        <translation>Akun</translation>
    </message>
    <message>
        <source>Accounts [money accounts]</source>
        <translation>Rekening</translation>
    </message>
    <message>
        <source>Accounts &amp; settings</source>
        <translation>Akun &amp; pengaturan</translation>
    </message>
    <message>
        <source>Accounts, entries, reports, activity, contacts</source>
        <translation>Akun, jurnal, laporan, aktivitas, kontak</translation>
    </message>
    <message>
        <source>Add and change brands; delete only brands without invoices</source>
        <translation>Tambah dan ubah merek; hapus hanya merek tanpa faktur</translation>
    </message>
    <message>
        <source>Add and edit customers and vendors</source>
        <translation>Tambah dan ubah pelanggan dan pemasok</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Alamat</translation>
    </message>
    <message>
        <source>Agents are waiting for you</source>
        <translation>Agen menunggu Anda</translation>
    </message>
    <message>
        <source>An agent</source>
        <translation>Seorang agen</translation>
    </message>
    <message>
        <source>Apply setup</source>
        <translation>Terapkan penyiapan</translation>
    </message>
    <message>
        <source>Approve</source>
        <translation>Setujui</translation>
    </message>
    <message>
        <source>Approve all (%ld)</source>
        <translation>Setujui semua (%ld)</translation>
    </message>
    <message>
        <source>Balanced · Apply will post one opening entry dated %@</source>
        <translation>Seimbang · Menerapkan akan mencatat satu jurnal pembukaan bertanggal %@</translation>
    </message>
    <message>
        <source>Balances on %@ · the books start %@</source>
        <translation>Saldo per %@ · pembukuan dimulai %@</translation>
    </message>
    <message>
        <source>Brands</source>
        <translation>Merek</translation>
    </message>
    <message>
        <source>Changed</source>
        <translation>Diubah</translation>
    </message>
    <message>
        <source>Chart of accounts, opening balances, tax codes, business details</source>
        <translation>Bagan akun, saldo awal, kode pajak, detail usaha</translation>
    </message>
    <message>
        <source>Create, edit, issue, credit and void them; payments and refunds</source>
        <translation>Buat, ubah, terbitkan, kreditkan, dan batalkan; pembayaran dan pengembalian dana</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Tolak</translation>
    </message>
    <message numerus="yes">
        <source>Decline %ld changes?</source>
        <translation>
            <numerusform>Tolak %ld perubahan?</numerusform>
        </translation>
    </message>
    <message>
        <source>Decline all</source>
        <translation>Tolak semua</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Selisih</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Buang</translation>
    </message>
    <message>
        <source>Discard the setup from %@?</source>
        <translation>Buang penyiapan dari %@?</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Selesai</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Email</translation>
    </message>
    <message>
        <source>Holdings, trades, prices and month-end revaluation</source>
        <translation>Aset investasi, transaksi, harga, dan penilaian ulang akhir bulan</translation>
    </message>
    <message>
        <source>Income tax rate</source>
        <translation>Tarif pajak penghasilan</translation>
    </message>
    <message>
        <source>Invoice language</source>
        <translation>Bahasa faktur</translation>
    </message>
    <message>
        <source>Kept</source>
        <translation>Tetap</translation>
    </message>
    <message>
        <source>Legal name</source>
        <translation>Nama resmi</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Baru</translation>
    </message>
    <message>
        <source>New account %@ needs a name and a type (asset, liability, equity, income or expense).</source>
        <translation>Akun baru %@ memerlukan nama dan jenis (aset, liabilitas, ekuitas, pendapatan, atau beban).</translation>
    </message>
    <message>
        <source>New value</source>
        <translation>Nilai baru</translation>
    </message>
    <message>
        <source>No %@ rate for %@. Add one to rates or give the line a rate.</source>
        <translation>Tidak ada kurs %@ untuk %@. Tambahkan satu ke kurs atau beri baris itu kurs.</translation>
    </message>
    <message>
        <source>No account with code %@, and the proposal doesn’t add one.</source>
        <translation>Tidak ada akun dengan kode %@, dan usulan ini tidak menambahkannya.</translation>
    </message>
    <message>
        <source>Nothing in it is applied. %@ is told it was discarded. Your files stay; you can hand them over again.</source>
        <translation>Tidak ada yang diterapkan. %@ diberi tahu bahwa usulannya dibuang. File Anda tetap ada; Anda bisa menyerahkannya lagi.</translation>
    </message>
    <message>
        <source>Nothing in them is made. The agents are told they were declined.</source>
        <translation>Tidak ada yang dijalankan. Para agen diberi tahu bahwa perubahannya ditolak.</translation>
    </message>
    <message>
        <source>Nothing is waiting.</source>
        <translation>Tidak ada yang menunggu.</translation>
    </message>
    <message>
        <source>Opening balances are dated</source>
        <translation>Saldo awal bertanggal</translation>
    </message>
    <message>
        <source>Opening balances need a date: the day before the books start.</source>
        <translation>Saldo awal memerlukan tanggal: sehari sebelum pembukuan dimulai.</translation>
    </message>
    <message>
        <source>Opening balances on %@ are in a closed period (closed through %@).</source>
        <translation>Saldo awal per %@ berada di periode yang sudah ditutup (ditutup hingga %@).</translation>
    </message>
    <message>
        <source>Opening balances on %@ must come before every other entry, but %@ are dated on or before it.</source>
        <translation>Saldo awal per %@ harus mendahului semua jurnal lain, tetapi %@ bertanggal pada hari itu atau sebelumnya.</translation>
    </message>
    <message>
        <source>Opening balances on %@ must come before every other entry, but %@ is dated on or before it.</source>
        <translation>Saldo awal per %@ harus mendahului semua jurnal lain, tetapi %@ bertanggal pada hari itu atau sebelumnya.</translation>
    </message>
    <message>
        <source>Other accounts already in the books stay as they are: %ld.</source>
        <translation>Akun lain yang sudah ada di pembukuan tetap seperti semula: %ld.</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Telepon</translation>
    </message>
    <message>
        <source>Planning</source>
        <translation>Perencanaan</translation>
    </message>
    <message>
        <source>Preview · nothing is recorded until you apply. Applying makes one change, marked as %@’s, that you can undo from Activity.</source>
        <translation>Pratinjau · tidak ada yang dicatat sampai Anda menerapkan. Menerapkan membuat satu perubahan, ditandai sebagai milik %@, yang bisa Anda urungkan dari Aktivitas.</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profil</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Tarif</translation>
    </message>
    <message>
        <source>Read books &amp; reports</source>
        <translation>Baca pembukuan &amp; laporan</translation>
    </message>
    <message>
        <source>Record and import transactions, categories, rates, rules</source>
        <translation>Catat dan impor transaksi, kategori, kurs, aturan</translation>
    </message>
    <message>
        <source>Record, edit, post and void entries</source>
        <translation>Catat, ubah, posting, dan batalkan jurnal</translation>
    </message>
    <message>
        <source>Recurring items, budgets, goals and scenarios</source>
        <translation>Item berulang, anggaran, target, dan skenario</translation>
    </message>
    <message>
        <source>Registration number</source>
        <translation>Nomor registrasi</translation>
    </message>
    <message>
        <source>Renamed</source>
        <translation>Diganti nama</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Pengaturan</translation>
    </message>
    <message>
        <source>Tax &amp; settings</source>
        <translation>Pajak &amp; pengaturan</translation>
    </message>
    <message>
        <source>Tax ID</source>
        <translation>NPWP</translation>
    </message>
    <message>
        <source>Tax code %@ needs a liability account for the tax (payable_account_code).</source>
        <translation>Kode pajak %@ memerlukan akun liabilitas untuk pajaknya (payable_account_code).</translation>
    </message>
    <message>
        <source>The balances were %@ short on the credit side, so the difference goes to %@. Check it against your accountant’s figures; you can move it later with a journal entry.</source>
        <translation>Saldo kurang %@ di sisi kredit, jadi selisihnya masuk ke %@. Periksa dengan angka akuntan Anda; Anda bisa memindahkannya nanti dengan jurnal.</translation>
    </message>
    <message>
        <source>The balances were %@ short on the debit side, so the difference goes to %@. Check it against your accountant’s figures; you can move it later with a journal entry.</source>
        <translation>Saldo kurang %@ di sisi debit, jadi selisihnya masuk ke %@. Periksa dengan angka akuntan Anda; Anda bisa memindahkannya nanti dengan jurnal.</translation>
    </message>
    <message>
        <source>The fiscal year can’t start in month %ld; use %ld–%ld.</source>
        <translation>Tahun buku tidak bisa dimulai pada bulan %ld; gunakan %ld–%ld.</translation>
    </message>
    <message>
        <source>The proposal couldn’t be checked: ask %@ to send it again.</source>
        <translation>Usulan tidak dapat diperiksa: minta %@ mengirimnya lagi.</translation>
    </message>
    <message>
        <source>This can’t be applied as it is: %@ Ask %@ to fix it, or discard it.</source>
        <translation>Usulan ini tidak bisa diterapkan apa adanya: %@ Minta %@ memperbaikinya, atau buang.</translation>
    </message>
    <message>
        <source>Tick statement lines against the books; finishing needs Allow</source>
        <translation>Cocokkan baris rekening koran dengan pembukuan; menyelesaikan memerlukan Izinkan</translation>
    </message>
    <message>
        <source>Total · %@</source>
        <translation>Total · %@</translation>
    </message>
    <message>
        <source>Transactions &amp; categories</source>
        <translation>Transaksi &amp; kategori</translation>
    </message>
    <message>
        <source>Was %@</source>
        <translation>Sebelumnya %@</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Situs web</translation>
    </message>
    <message>
        <source>You asked to approve these kinds of changes yourself. Each was checked against the books; approving makes it exactly as shown.</source>
        <translation>Anda memilih untuk menyetujui sendiri jenis perubahan ini. Masing-masing sudah diperiksa terhadap pembukuan; menyetujuinya menjalankannya persis seperti yang ditampilkan.</translation>
    </message>
    <message>
        <source>%@ + %@ interest back · or renew it</source>
        <translation>%@ + bunga %@ kembali · atau perpanjang</translation>
    </message>
    <message>
        <source>%@ / mo</source>
        <translation>%@ / bln</translation>
    </message>
    <message>
        <source>%@ above %@</source>
        <translation>%@ di atas %@</translation>
    </message>
    <message>
        <source>%@ back · or renew it</source>
        <translation>%@ kembali · atau perpanjang</translation>
    </message>
    <message>
        <source>%@ back, with interest</source>
        <translation>%@ kembali, dengan bunga</translation>
    </message>
    <message>
        <source>%@ bill due %@</source>
        <translation>Tagihan pembelian %@ jatuh tempo %@</translation>
    </message>
    <message>
        <source>%@ days</source>
        <translation>%@ hari</translation>
    </message>
    <message>
        <source>%@ down to %@</source>
        <translation>%@ turun ke %@</translation>
    </message>
    <message>
        <source>%@ drafted %@</source>
        <translation>%@ membuat draf %@</translation>
    </message>
    <message>
        <source>%@ has no price yet</source>
        <translation>%@ belum punya harga</translation>
    </message>
    <message>
        <source>%@ in investments</source>
        <translation>%@ dalam investasi</translation>
    </message>
    <message>
        <source>%@ is a draft</source>
        <translation>%@ masih draf</translation>
    </message>
    <message>
        <source>%@ is due %@</source>
        <translation>%@ jatuh tempo %@</translation>
    </message>
    <message>
        <source>%@ is overdue</source>
        <translation>%@ sudah terlambat</translation>
    </message>
    <message>
        <source>%@ matures %@</source>
        <translation>%@ jatuh tempo %@</translation>
    </message>
    <message>
        <source>%@ monthly recurring revenue</source>
        <translation>%@ pendapatan berulang bulanan</translation>
    </message>
    <message>
        <source>%@ months</source>
        <translation>%@ bulan</translation>
    </message>
    <message>
        <source>%@ net income a month</source>
        <translation>%@ laba bersih per bulan</translation>
    </message>
    <message>
        <source>%@ of %@</source>
        <translation>%@ dari %@</translation>
    </message>
    <message>
        <source>%@ over budget</source>
        <translation>%@ melebihi anggaran</translation>
    </message>
    <message>
        <source>%@ owed</source>
        <translation>%@ terutang</translation>
    </message>
    <message>
        <source>%@ owed so far</source>
        <translation>%@ terutang sejauh ini</translation>
    </message>
    <message>
        <source>%@ pays interest %@</source>
        <translation>%@ membayar bunga %@</translation>
    </message>
    <message>
        <source>%@ price is a month old</source>
        <translation>Harga %@ sudah sebulan</translation>
    </message>
    <message>
        <source>%@ revenue a month</source>
        <translation>%@ pendapatan per bulan</translation>
    </message>
    <message>
        <source>%@ under %@</source>
        <translation>%@ di bawah %@</translation>
    </message>
    <message numerus="yes">
        <source>%ld changes by AI apps to look over</source>
        <translation>
            <numerusform>%ld perubahan dari aplikasi AI untuk ditinjau</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld changes to approve or decline</source>
        <translation>
            <numerusform>%ld perubahan untuk disetujui atau ditolak</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld holdings at market haven’t been revalued for the month end</source>
        <translation>
            <numerusform>%ld aset investasi bernilai pasar belum dinilai ulang untuk akhir bulan</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld invoices overdue</source>
        <translation>
            <numerusform>%ld faktur terlambat</numerusform>
        </translation>
    </message>
    <message>
        <source>All clear. Nothing needs you right now.</source>
        <translation>Semua beres. Tidak ada yang perlu Anda tangani sekarang.</translation>
    </message>
    <message>
        <source>Already in your books · each can be undone</source>
        <translation>Sudah diterapkan · masing-masing bisa dibatalkan</translation>
    </message>
    <message>
        <source>Cash above %@</source>
        <translation>Kas di atas %@</translation>
    </message>
    <message>
        <source>Cash covers %@ months of costs</source>
        <translation>Kas menutup biaya %@ bulan</translation>
    </message>
    <message>
        <source>Cash stays above %@</source>
        <translation>Kas tetap di atas %@</translation>
    </message>
    <message>
        <source>Close %@</source>
        <translation>Tutup %@</translation>
    </message>
    <message>
        <source>Code %@</source>
        <translation>Kode %@</translation>
    </message>
    <message>
        <source>Couldn’t revalue the investments</source>
        <translation>Investasi tidak dapat dinilai ulang</translation>
    </message>
    <message>
        <source>Customers pay within %@ days</source>
        <translation>Pelanggan membayar dalam %@ hari</translation>
    </message>
    <message>
        <source>From AI apps</source>
        <translation>Dari aplikasi AI</translation>
    </message>
    <message>
        <source>Goal behind</source>
        <translation>Target tertinggal</translation>
    </message>
    <message>
        <source>Guardrail breached</source>
        <translation>Batas terlampaui</translation>
    </message>
    <message>
        <source>Its value on Investments and in your reports is out of date</source>
        <translation>Nilainya di Investasi dan di laporan Anda sudah usang</translation>
    </message>
    <message>
        <source>Keep %@ under %@ a month</source>
        <translation>Jaga %@ di bawah %@ per bulan</translation>
    </message>
    <message>
        <source>Money</source>
        <translation>Uang</translation>
    </message>
    <message>
        <source>No changes yet</source>
        <translation>Belum ada perubahan</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Notifikasi</translation>
    </message>
    <message>
        <source>Open Kelvo to confirm it. %@</source>
        <translation>Buka Kelvo untuk mengonfirmasinya. %@</translation>
    </message>
    <message>
        <source>Open Kelvo to make it. %@</source>
        <translation>Buka Kelvo untuk membuatnya. %@</translation>
    </message>
    <message>
        <source>Open all activity</source>
        <translation>Buka semua aktivitas</translation>
    </message>
    <message>
        <source>Overdue invoices under %@ of receivables</source>
        <translation>Faktur terlambat di bawah %@ piutang</translation>
    </message>
    <message>
        <source>Pay</source>
        <translation>Bayar</translation>
    </message>
    <message>
        <source>Quote %@ expires %@</source>
        <translation>Penawaran %@ berakhir %@</translation>
    </message>
    <message>
        <source>Reconcile your banks and lock the month. %@</source>
        <translation>Rekonsiliasi bank Anda dan kunci bulannya. %@</translation>
    </message>
    <message>
        <source>Recurring entry ready: %@</source>
        <translation>Entri berulang siap: %@</translation>
    </message>
    <message>
        <source>Reminder: %@</source>
        <translation>Pengingat: %@</translation>
    </message>
    <message>
        <source>Renew it or move the money.</source>
        <translation>Perpanjang atau pindahkan uangnya.</translation>
    </message>
    <message>
        <source>Repeating bill due: %@</source>
        <translation>Tagihan pembelian berulang jatuh tempo: %@</translation>
    </message>
    <message>
        <source>Repeating invoice due: %@</source>
        <translation>Faktur berulang jatuh tempo: %@</translation>
    </message>
    <message>
        <source>Revalue</source>
        <translation>Nilai ulang</translation>
    </message>
    <message numerus="yes">
        <source>Revalue %ld holdings at %@ market prices?</source>
        <translation>
            <numerusform>Nilai ulang %ld aset investasi dengan harga pasar %@?</numerusform>
        </translation>
    </message>
    <message>
        <source>Revalue 1 holding at %@ market prices?</source>
        <translation>Nilai ulang 1 aset investasi dengan harga pasar %@?</translation>
    </message>
    <message>
        <source>Revalue investments for %@</source>
        <translation>Nilai ulang investasi untuk %@</translation>
    </message>
    <message>
        <source>Send a reminder if you need to.</source>
        <translation>Kirim pengingat jika perlu.</translation>
    </message>
    <message>
        <source>Tax deadline %@: %@</source>
        <translation>Tenggat pajak %@: %@</translation>
    </message>
    <message>
        <source>To review</source>
        <translation>Perlu ditinjau</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Perbarui</translation>
    </message>
    <message>
        <source>Update prices so values and month end stay right.</source>
        <translation>Perbarui harga agar nilai dan akhir bulan tetap tepat.</translation>
    </message>
    <message>
        <source>spending</source>
        <translation>pengeluaran</translation>
    </message>
    <message>
        <source>Needs you</source>
        <translation>Perlu Anda</translation>
    </message>
    <message>
        <source>%@ at %@</source>
        <translation>%@ pada %@</translation>
    </message>
    <message>
        <source>%@ hasn’t started</source>
        <translation>%@ belum dimulai</translation>
    </message>
    <message>
        <source>%@ only holds %ld voided entries. They don’t count in balances and stay visible, crossed out, in Transactions (Show voided).</source>
        <translation>%@ hanya berisi %ld entri yang dibatalkan. Entri itu tidak dihitung dalam saldo dan tetap terlihat, dicoret, di Transaksi (Tampilkan yang dibatalkan).</translation>
    </message>
    <message>
        <source>%@ only holds 1 voided entry. It doesn’t count in balances and stays visible, crossed out, in Transactions (Show voided).</source>
        <translation>%@ hanya berisi 1 entri yang dibatalkan. Entri itu tidak dihitung dalam saldo dan tetap terlihat, dicoret, di Transaksi (Tampilkan yang dibatalkan).</translation>
    </message>
    <message>
        <source>%@ only holds voided entries. They stay visible, crossed out, and don’t count in totals or balances.</source>
        <translation>%@ hanya berisi entri yang dibatalkan. Entri itu tetap terlihat, dicoret, dan tidak dihitung dalam total atau saldo.</translation>
    </message>
    <message numerus="yes">
        <source>%ld entries match “%@”.</source>
        <translation>
            <numerusform>%ld entri cocok dengan “%@”.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld lines</source>
        <translation>
            <numerusform>%ld baris</numerusform>
        </translation>
    </message>
    <message>
        <source>%ld of %ld accounts match · %ld hidden</source>
        <translation>%ld dari %ld akun cocok · %ld disembunyikan</translation>
    </message>
    <message>
        <source>%ld of %ld entries</source>
        <translation>%ld dari %ld entri</translation>
    </message>
    <message>
        <source>%ld of %ld lines match “%@”</source>
        <translation>%ld dari %ld baris cocok dengan “%@”</translation>
    </message>
    <message numerus="yes">
        <source>%ld voided</source>
        <translation>
            <numerusform>%ld dibatalkan</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld voided entries</source>
        <translation>
            <numerusform>%ld entri dibatalkan</numerusform>
        </translation>
    </message>
    <message>
        <source>A search looks through all dates</source>
        <translation>Pencarian mencakup semua tanggal</translation>
    </message>
    <message>
        <source>Added by</source>
        <translation>Ditambahkan oleh</translation>
    </message>
    <message>
        <source>Adjust accounts with debits and credits, no cash</source>
        <translation>Sesuaikan akun dengan debit dan kredit, tanpa kas</translation>
    </message>
    <message>
        <source>All accounts</source>
        <translation>Semua akun</translation>
    </message>
    <message>
        <source>Asset account · normal balance is debit</source>
        <translation>Akun aset · saldo normal debit</translation>
    </message>
    <message>
        <source>Balances count every line of the account, matching or not.</source>
        <translation>Saldo menghitung setiap baris akun, cocok atau tidak.</translation>
    </message>
    <message>
        <source>Bank deposit</source>
        <translation>Setoran bank</translation>
    </message>
    <message>
        <source>Bank withdrawal</source>
        <translation>Penarikan bank</translation>
    </message>
    <message>
        <source>Between two of your accounts</source>
        <translation>Antara dua akun Anda</translation>
    </message>
    <message>
        <source>Books closed through %@. These lines can’t change. To correct one, reopen the period in Settings › Fiscal year &amp; closing, or post an adjustment in an open month.</source>
        <translation>Pembukuan ditutup hingga %@. Baris ini tidak dapat diubah. Untuk mengoreksinya, buka kembali periode di Pengaturan › Tahun buku &amp; penutupan, atau posting penyesuaian di bulan yang masih terbuka.</translation>
    </message>
    <message>
        <source>Changed by</source>
        <translation>Diubah oleh</translation>
    </message>
    <message>
        <source>Closed</source>
        <translation>Ditutup</translation>
    </message>
    <message>
        <source>Closed through %@</source>
        <translation>Ditutup hingga %@</translation>
    </message>
    <message>
        <source>Closing · %@</source>
        <translation>Akhir · %@</translation>
    </message>
    <message>
        <source>Cr</source>
        <translation>Kr</translation>
    </message>
    <message>
        <source>Credits [ledger]</source>
        <translation>Kredit</translation>
    </message>
    <message>
        <source>Credits · matching</source>
        <translation>Kredit · yang cocok</translation>
    </message>
    <message>
        <source>Debits = credits</source>
        <translation>Debit = kredit</translation>
    </message>
    <message>
        <source>Debits [ledger]</source>
        <translation>Debit</translation>
    </message>
    <message>
        <source>Debits · matching</source>
        <translation>Debit · yang cocok</translation>
    </message>
    <message>
        <source>Difference %@</source>
        <translation>Selisih %@</translation>
    </message>
    <message>
        <source>Dr</source>
        <translation>Dr</translation>
    </message>
    <message>
        <source>Dr %@</source>
        <translation>Dr %@</translation>
    </message>
    <message>
        <source>Drafted by %@</source>
        <translation>Disusun oleh %@</translation>
    </message>
    <message>
        <source>Earnings from earlier years aren’t posted: Kelvo works them out from income and expenses, as the Trial balance and Balance sheet do, and adds them to this account here. Nothing in your books changes.</source>
        <translation>Laba tahun-tahun sebelumnya tidak diposting: Kelvo menghitungnya dari pendapatan dan beban, seperti neraca saldo dan neraca, lalu menambahkannya ke akun ini di sini. Tidak ada yang berubah di pembukuan Anda.</translation>
    </message>
    <message>
        <source>Edited</source>
        <translation>Diedit</translation>
    </message>
    <message>
        <source>Entered by hand</source>
        <translation>Dimasukkan manual</translation>
    </message>
    <message>
        <source>Entries on or before this date can’t be changed. Reopen in Settings.</source>
        <translation>Entri pada atau sebelum tanggal ini tidak dapat diubah. Buka kembali di Pengaturan.</translation>
    </message>
    <message>
        <source>Equity account · normal balance is credit</source>
        <translation>Akun ekuitas · saldo normal kredit</translation>
    </message>
    <message>
        <source>Expense account · normal balance is debit</source>
        <translation>Akun beban · saldo normal debit</translation>
    </message>
    <message>
        <source>Expense accounts start again at zero on the first day of each fiscal year (%@). Earlier years’ %@ is part of equity on the Balance sheet, not of this balance.</source>
        <translation>Akun beban mulai lagi dari nol pada hari pertama setiap tahun buku (%@). %@ tahun-tahun sebelumnya termasuk ekuitas di neraca, bukan saldo ini.</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Ekspor…</translation>
    </message>
    <message>
        <source>Imported · %@</source>
        <translation>Diimpor · %@</translation>
    </message>
    <message>
        <source>In</source>
        <translation>Masuk</translation>
    </message>
    <message>
        <source>Includes %@ at %@</source>
        <translation>Termasuk %@ pada %@</translation>
    </message>
    <message>
        <source>Income account · normal balance is credit</source>
        <translation>Akun pendapatan · saldo normal kredit</translation>
    </message>
    <message>
        <source>Income accounts start again at zero on the first day of each fiscal year (%@). Earlier years’ %@ is part of equity on the Balance sheet, not of this balance.</source>
        <translation>Akun pendapatan mulai lagi dari nol pada hari pertama setiap tahun buku (%@). %@ tahun-tahun sebelumnya termasuk ekuitas di neraca, bukan saldo ini.</translation>
    </message>
    <message>
        <source>Journal entry</source>
        <translation>Entri jurnal</translation>
    </message>
    <message>
        <source>Journal entry · moves money between accounts, no cash</source>
        <translation>Entri jurnal · memindahkan jumlah antar akun, tanpa kas</translation>
    </message>
    <message>
        <source>Journal lines</source>
        <translation>Baris jurnal</translation>
    </message>
    <message>
        <source>Journals</source>
        <translation>Jurnal</translation>
    </message>
    <message>
        <source>Liability account · normal balance is credit</source>
        <translation>Akun liabilitas · saldo normal kredit</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Baris</translation>
    </message>
    <message>
        <source>Lines [count]</source>
        <translation>Baris</translation>
    </message>
    <message>
        <source>Lines dated in it will show here as they are posted.</source>
        <translation>Baris bertanggal dalam periode ini akan muncul di sini saat diposting.</translation>
    </message>
    <message>
        <source>Made by %@</source>
        <translation>Dibuat oleh %@</translation>
    </message>
    <message>
        <source>Matches Profit &amp; loss for %@</source>
        <translation>Sesuai dengan Laporan laba rugi untuk %@</translation>
    </message>
    <message>
        <source>Money in</source>
        <translation>Uang masuk</translation>
    </message>
    <message>
        <source>Money out</source>
        <translation>Uang keluar</translation>
    </message>
    <message>
        <source>Net</source>
        <translation>Bersih</translation>
    </message>
    <message>
        <source>Net change</source>
        <translation>Perubahan bersih</translation>
    </message>
    <message>
        <source>No entries</source>
        <translation>Tidak ada entri</translation>
    </message>
    <message>
        <source>No transactions yet</source>
        <translation>Belum ada transaksi</translation>
    </message>
    <message>
        <source>Not balanced</source>
        <translation>Tidak seimbang</translation>
    </message>
    <message>
        <source>Nothing matches</source>
        <translation>Tidak ada yang cocok</translation>
    </message>
    <message>
        <source>Nothing was posted between %@ and %@.</source>
        <translation>Tidak ada yang diposting antara %@ dan %@.</translation>
    </message>
    <message>
        <source>Open in General ledger · %@</source>
        <translation>Buka di buku besar · %@</translation>
    </message>
    <message>
        <source>Open in Transactions</source>
        <translation>Buka di Transaksi</translation>
    </message>
    <message>
        <source>Opened from General ledger · %@, %@. Back returns there.</source>
        <translation>Dibuka dari buku besar · %@, %@. Kembali akan ke sana.</translation>
    </message>
    <message>
        <source>Opening · %@</source>
        <translation>Awal · %@</translation>
    </message>
    <message>
        <source>Out</source>
        <translation>Keluar</translation>
    </message>
    <message>
        <source>Reconciled</source>
        <translation>Direkonsiliasi</translation>
    </message>
    <message>
        <source>Record money in and out, or a journal entry, with New transaction (Ctrl+Shift+N).</source>
        <translation>Catat uang masuk dan keluar, atau entri jurnal, dengan Transaksi baru (Ctrl+Shift+N).</translation>
    </message>
    <message>
        <source>Recurring · %@</source>
        <translation>Berulang · %@</translation>
    </message>
    <message>
        <source>Sale, payment received or deposit</source>
        <translation>Penjualan, pembayaran diterima, atau setoran</translation>
    </message>
    <message>
        <source>Search memo, number or contact</source>
        <translation>Cari memo, nomor, atau kontak</translation>
    </message>
    <message>
        <source>Search memo, number, contact, account or amount</source>
        <translation>Cari memo, nomor, kontak, akun, atau jumlah</translation>
    </message>
    <message>
        <source>Searching all dates</source>
        <translation>Mencari di semua tanggal</translation>
    </message>
    <message numerus="yes">
        <source>Show %ld more lines</source>
        <translation>
            <numerusform>Tampilkan %ld baris lagi</numerusform>
        </translation>
    </message>
    <message>
        <source>Show 1 more line</source>
        <translation>Tampilkan 1 baris lagi</translation>
    </message>
    <message>
        <source>Show fewer lines</source>
        <translation>Tampilkan lebih sedikit baris</translation>
    </message>
    <message>
        <source>Show voided</source>
        <translation>Tampilkan yang dibatalkan</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Sumber</translation>
    </message>
    <message>
        <source>Spend, bill payment or withdrawal</source>
        <translation>Pengeluaran, pembayaran tagihan, atau penarikan</translation>
    </message>
    <message>
        <source>Split · %@ +%ld</source>
        <translation>Dibagi · %@ +%ld</translation>
    </message>
    <message>
        <source>The search looked through every date.</source>
        <translation>Pencarian mencakup semua tanggal.</translation>
    </message>
    <message>
        <source>The search looked through every date: memo, number, contact, offset account and amount.</source>
        <translation>Pencarian mencakup semua tanggal: memo, nomor, kontak, akun lawan, dan jumlah.</translation>
    </message>
    <message>
        <source>Total credits</source>
        <translation>Total kredit</translation>
    </message>
    <message>
        <source>Total debits</source>
        <translation>Total debit</translation>
    </message>
    <message>
        <source>Transfer</source>
        <translation>Transfer</translation>
    </message>
    <message>
        <source>Try another period, account or search.</source>
        <translation>Coba periode, akun, atau pencarian lain.</translation>
    </message>
    <message>
        <source>Undo this change by %@</source>
        <translation>Urungkan perubahan ini oleh %@</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Tidak dikenal</translation>
    </message>
    <message>
        <source>Voided entries stay in the books, crossed out, and don’t count.</source>
        <translation>Entri yang dibatalkan tetap ada di pembukuan, dicoret, dan tidak dihitung.</translation>
    </message>
    <message>
        <source>Yes · statement %@</source>
        <translation>Ya · rekening koran %@</translation>
    </message>
    <message>
        <source>all lines</source>
        <translation>semua baris</translation>
    </message>
    <message>
        <source>holds %@, shown in %@ at each entry’s rate</source>
        <translation>menyimpan %@, ditampilkan dalam %@ dengan kurs tiap entri</translation>
    </message>
    <message>
        <source>of %@</source>
        <translation>dari %@</translation>
    </message>
    <message>
        <source>starts at zero each fiscal year</source>
        <translation>mulai dari nol setiap tahun buku</translation>
    </message>
    <message>
        <source>%@ back</source>
        <translation>%@ kembali</translation>
    </message>
    <message>
        <source>%@ billed</source>
        <translation>%@ ditagihkan</translation>
    </message>
    <message>
        <source>%@ changed while you were editing</source>
        <translation>%@ berubah saat Anda menyunting</translation>
    </message>
    <message>
        <source>%@ due back to you</source>
        <translation>%@ harus dikembalikan kepada Anda</translation>
    </message>
    <message>
        <source>%@ has payments or credits. You can still change descriptions, notes and dates to come. To change an amount, remove the payment first or enter a vendor credit.</source>
        <translation>%@ memiliki pembayaran atau nota kredit. Anda masih bisa mengubah deskripsi, catatan, dan tanggal mendatang. Untuk mengubah jumlah, hapus pembayaran terlebih dahulu atau catat nota kredit pemasok.</translation>
    </message>
    <message>
        <source>%@ has payments or credits. You can still change descriptions, notes and dates to come. To change an amount, remove the payment first or issue a credit note.</source>
        <translation>%@ memiliki pembayaran atau nota kredit. Anda masih bisa mengubah deskripsi, catatan, dan tanggal mendatang. Untuk mengubah jumlah, hapus pembayaran terlebih dahulu atau terbitkan nota kredit.</translation>
    </message>
    <message>
        <source>%@ is already used</source>
        <translation>%@ sudah dipakai</translation>
    </message>
    <message>
        <source>%@ is owed %@</source>
        <translation>%@ berhak atas %@</translation>
    </message>
    <message>
        <source>%@ left</source>
        <translation>sisa %@</translation>
    </message>
    <message>
        <source>%@ left of %@</source>
        <translation>sisa %@ dari %@</translation>
    </message>
    <message>
        <source>%@ left to pay</source>
        <translation>sisa %@ untuk dibayar</translation>
    </message>
    <message>
        <source>%@ left to pay [money in]</source>
        <translation>sisa %@ untuk diterima</translation>
    </message>
    <message>
        <source>%@ more than is owed</source>
        <translation>%@ lebih dari yang terutang</translation>
    </message>
    <message>
        <source>%@ over the total %@</source>
        <translation>%@ melebihi total %@</translation>
    </message>
    <message>
        <source>%@ owed back</source>
        <translation>%@ harus dikembalikan</translation>
    </message>
    <message>
        <source>%@ owes you %@: credits came after you had paid in full. Record the refund when it reaches your bank.</source>
        <translation>%@ berutang %@ kepada Anda: nota kredit datang setelah Anda membayar lunas. Catat pengembalian dana saat masuk ke bank Anda.</translation>
    </message>
    <message>
        <source>%@ paid of %@</source>
        <translation>%@ dibayar dari %@</translation>
    </message>
    <message>
        <source>%@ received of %@</source>
        <translation>%@ diterima dari %@</translation>
    </message>
    <message>
        <source>%@ short of the total %@</source>
        <translation>kurang %@ dari total %@</translation>
    </message>
    <message>
        <source>%@ was already paid, so a refund is now due.</source>
        <translation>%@ sudah dibayar, jadi kini ada pengembalian dana yang terutang.</translation>
    </message>
    <message>
        <source>%@ was already paid, so they owe you a refund.</source>
        <translation>%@ sudah dibayar, jadi mereka berutang pengembalian dana kepada Anda.</translation>
    </message>
    <message numerus="yes">
        <source>%ld bills</source>
        <translation>
            <numerusform>%ld tagihan pembelian</numerusform>
        </translation>
    </message>
    <message>
        <source>%ld d</source>
        <translation>%ld h</translation>
    </message>
    <message numerus="yes">
        <source>%ld days</source>
        <translation>
            <numerusform>%ld hari</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld days before</source>
        <translation>
            <numerusform>%ld hari sebelumnya</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld days late</source>
        <translation>
            <numerusform>terlambat %ld hari</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld days left</source>
        <translation>
            <numerusform>sisa %ld hari</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld days to pay once issued</source>
        <translation>
            <numerusform>%ld hari untuk membayar setelah diterbitkan</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld drafts</source>
        <translation>
            <numerusform>%ld draf</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld invoices</source>
        <translation>
            <numerusform>%ld faktur</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld open</source>
        <translation>
            <numerusform>%ld terbuka</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld pages · not saved yet</source>
        <translation>
            <numerusform>%ld halaman · belum disimpan</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld paid</source>
        <translation>
            <numerusform>%ld lunas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld quotes</source>
        <translation>
            <numerusform>%ld penawaran</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld terms</source>
        <translation>
            <numerusform>%ld termin</numerusform>
        </translation>
    </message>
    <message>
        <source>10% or 500</source>
        <translation>10% atau 500</translation>
    </message>
    <message>
        <source>2 weeks</source>
        <translation>2 minggu</translation>
    </message>
    <message>
        <source>A friendly reminder that invoice %@ for %@ is due on %@.</source>
        <translation>Pengingat ramah bahwa faktur %@ sebesar %@ jatuh tempo pada %@.</translation>
    </message>
    <message>
        <source>A friendly reminder that invoice %@ for %@ was due on %@.</source>
        <translation>Pengingat ramah bahwa faktur %@ sebesar %@ telah jatuh tempo pada %@.</translation>
    </message>
    <message>
        <source>A quote is the price you send before the work starts. When the customer says yes, turn it into an invoice in one click.</source>
        <translation>Penawaran adalah harga yang Anda kirim sebelum pekerjaan dimulai. Saat pelanggan setuju, ubah menjadi faktur dengan satu klik.</translation>
    </message>
    <message>
        <source>A quote isn’t in your books. When the customer says yes, turn it into an invoice.</source>
        <translation>Penawaran tidak masuk pembukuan Anda. Saat pelanggan setuju, ubah menjadi faktur.</translation>
    </message>
    <message>
        <source>Accepted</source>
        <translation>Diterima</translation>
    </message>
    <message>
        <source>Accepted this year</source>
        <translation>Diterima tahun ini</translation>
    </message>
    <message>
        <source>Accepted · became %@</source>
        <translation>Diterima · menjadi %@</translation>
    </message>
    <message>
        <source>Add a line with a price first. The terms split the invoice total, so there’s nothing to split yet.</source>
        <translation>Tambahkan baris dengan harga terlebih dahulu. Termin membagi total faktur, jadi belum ada yang bisa dibagi.</translation>
    </message>
    <message>
        <source>Add discount</source>
        <translation>Tambah diskon</translation>
    </message>
    <message>
        <source>Add line</source>
        <translation>Tambah baris</translation>
    </message>
    <message>
        <source>Add term</source>
        <translation>Tambah termin</translation>
    </message>
    <message>
        <source>Adds up to %@</source>
        <translation>Berjumlah %@</translation>
    </message>
    <message>
        <source>All [invoices tab]</source>
        <translation>Semua</translation>
    </message>
    <message>
        <source>All brands</source>
        <translation>Semua merek</translation>
    </message>
    <message>
        <source>All customers</source>
        <translation>Semua pelanggan</translation>
    </message>
    <message>
        <source>All vendors</source>
        <translation>Semua pemasok</translation>
    </message>
    <message>
        <source>Amounts are locked</source>
        <translation>Jumlah terkunci</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Otomatis</translation>
    </message>
    <message>
        <source>Awaiting reply</source>
        <translation>Menunggu balasan</translation>
    </message>
    <message>
        <source>Awaiting reply · valid until %@ · %@</source>
        <translation>Menunggu balasan · berlaku sampai %@ · %@</translation>
    </message>
    <message>
        <source>Balance %@</source>
        <translation>Saldo %@</translation>
    </message>
    <message>
        <source>Bill date</source>
        <translation>Tanggal tagihan pembelian</translation>
    </message>
    <message>
        <source>Bill each term on its date</source>
        <translation>Tagih tiap termin pada tanggalnya</translation>
    </message>
    <message>
        <source>Bill the whole amount now</source>
        <translation>Tagih seluruh jumlah sekarang</translation>
    </message>
    <message>
        <source>Billed</source>
        <translation>Ditagihkan</translation>
    </message>
    <message>
        <source>Billed on %@</source>
        <translation>Ditagihkan pada %@</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Tegas</translation>
    </message>
    <message>
        <source>Booked</source>
        <translation>Dibukukan</translation>
    </message>
    <message>
        <source>Booked to %@</source>
        <translation>Dibukukan ke %@</translation>
    </message>
    <message>
        <source>Booked when issued (%@)</source>
        <translation>Dibukukan saat terbit (%@)</translation>
    </message>
    <message>
        <source>Change in Invoice design</source>
        <translation>Ubah di desain faktur</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Klasik</translation>
    </message>
    <message>
        <source>Clear filters</source>
        <translation>Hapus filter</translation>
    </message>
    <message>
        <source>Correct an issued bill</source>
        <translation>Koreksi tagihan pembelian yang sudah dicatat</translation>
    </message>
    <message>
        <source>Correct an issued invoice</source>
        <translation>Koreksi faktur yang sudah terbit</translation>
    </message>
    <message>
        <source>Couldn’t delete</source>
        <translation>Tidak dapat menghapus</translation>
    </message>
    <message>
        <source>Couldn’t issue %@</source>
        <translation>Tidak dapat menerbitkan %@</translation>
    </message>
    <message>
        <source>Couldn’t record the payment</source>
        <translation>Tidak dapat mencatat pembayaran</translation>
    </message>
    <message>
        <source>Couldn’t record the refund</source>
        <translation>Tidak dapat mencatat pengembalian dana</translation>
    </message>
    <message>
        <source>Couldn’t remove the payment</source>
        <translation>Tidak dapat menghapus pembayaran</translation>
    </message>
    <message>
        <source>Couldn’t save</source>
        <translation>Tidak dapat menyimpan</translation>
    </message>
    <message>
        <source>Couldn’t save %@</source>
        <translation>Tidak dapat menyimpan %@</translation>
    </message>
    <message>
        <source>Couldn’t void %@</source>
        <translation>Tidak dapat membatalkan %@</translation>
    </message>
    <message>
        <source>Create an invoice, issue it to post it to your books, then record payments as they arrive.</source>
        <translation>Buat faktur, terbitkan untuk membukukannya, lalu catat pembayaran saat diterima.</translation>
    </message>
    <message>
        <source>Create draft</source>
        <translation>Buat draf</translation>
    </message>
    <message>
        <source>Credit date</source>
        <translation>Tanggal nota kredit</translation>
    </message>
    <message>
        <source>Credit note %@ · %@</source>
        <translation>Nota kredit %@ · %@</translation>
    </message>
    <message>
        <source>Credit note for</source>
        <translation>Nota kredit untuk</translation>
    </message>
    <message>
        <source>Credit note for %@</source>
        <translation>Nota kredit untuk %@</translation>
    </message>
    <message>
        <source>Credit notes</source>
        <translation>Nota kredit</translation>
    </message>
    <message>
        <source>Credit note…</source>
        <translation>Nota kredit…</translation>
    </message>
    <message>
        <source>Credits %@ · %@</source>
        <translation>Mengkredit %@ · %@</translation>
    </message>
    <message>
        <source>Credits came after it was paid in full · you owe it back</source>
        <translation>Nota kredit datang setelah lunas · Anda harus mengembalikannya</translation>
    </message>
    <message>
        <source>Credits came after the invoice was paid in full. Record the refund when you send the money back.</source>
        <translation>Nota kredit datang setelah faktur dibayar lunas. Catat pengembalian dana saat Anda mengirim uangnya kembali.</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Mata uang</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Harian</translation>
    </message>
    <message>
        <source>Declined</source>
        <translation>Ditolak</translation>
    </message>
    <message>
        <source>Delete draft…</source>
        <translation>Hapus draf…</translation>
    </message>
    <message>
        <source>Delete quote…</source>
        <translation>Hapus penawaran…</translation>
    </message>
    <message numerus="yes">
        <source>Draft · %ld days to pay once issued</source>
        <translation>
            <numerusform>Draf · %ld hari untuk membayar setelah terbit</numerusform>
        </translation>
    </message>
    <message>
        <source>Draft · due %@ once entered</source>
        <translation>Draf · jatuh tempo %@ setelah dicatat</translation>
    </message>
    <message>
        <source>Draft. It isn’t in your books until you enter it, so nothing is owed yet.</source>
        <translation>Draf. Belum masuk pembukuan sampai Anda mencatatnya, jadi belum ada yang terutang.</translation>
    </message>
    <message>
        <source>Draft. It isn’t in your books until you issue it, so nothing is owed yet.</source>
        <translation>Draf. Belum masuk pembukuan sampai Anda menerbitkannya, jadi belum ada yang terutang.</translation>
    </message>
    <message>
        <source>Drafted by %@. It isn’t in your books until you enter it.</source>
        <translation>Disusun oleh %@. Belum masuk pembukuan sampai Anda mencatatnya.</translation>
    </message>
    <message>
        <source>Drafted by %@. It isn’t sent or in your books until you issue it.</source>
        <translation>Disusun oleh %@. Belum dikirim atau masuk pembukuan sampai Anda menerbitkannya.</translation>
    </message>
    <message>
        <source>Drafts</source>
        <translation>Draf</translation>
    </message>
    <message>
        <source>Due back after this</source>
        <translation>Sisa yang harus dikembalikan</translation>
    </message>
    <message>
        <source>Due date</source>
        <translation>Tanggal jatuh tempo</translation>
    </message>
    <message>
        <source>Due in</source>
        <translation>Jatuh tempo dalam</translation>
    </message>
    <message>
        <source>Due in 7 days</source>
        <translation>Jatuh tempo dalam 7 hari</translation>
    </message>
    <message>
        <source>Due in 7, 15, 30 or 45 days</source>
        <translation>Jatuh tempo dalam 7, 15, 30, atau 45 hari</translation>
    </message>
    <message>
        <source>Due today</source>
        <translation>Jatuh tempo hari ini</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplikat</translation>
    </message>
    <message>
        <source>Each term is billed on its date: it becomes income and is owed then.</source>
        <translation>Setiap termin ditagih pada tanggalnya: saat itu menjadi pendapatan dan terutang.</translation>
    </message>
    <message>
        <source>Edit %@</source>
        <translation>Sunting %@</translation>
    </message>
    <message>
        <source>Edit details</source>
        <translation>Sunting detail</translation>
    </message>
    <message>
        <source>Edit rate</source>
        <translation>Ubah kurs</translation>
    </message>
    <message>
        <source>Email reminder</source>
        <translation>Pengingat email</translation>
    </message>
    <message>
        <source>Enter a bill when it arrives, then record the payment when you pay it.</source>
        <translation>Catat tagihan pembelian saat tiba, lalu catat pembayarannya saat Anda membayar.</translation>
    </message>
    <message>
        <source>Enter bill</source>
        <translation>Catat tagihan pembelian</translation>
    </message>
    <message>
        <source>Enter vendor credit</source>
        <translation>Catat nota kredit pemasok</translation>
    </message>
    <message>
        <source>Every</source>
        <translation>Setiap</translation>
    </message>
    <message numerus="yes">
        <source>Every %ld days</source>
        <translation>
            <numerusform>Setiap %ld hari</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Every %ld months</source>
        <translation>
            <numerusform>Setiap %ld bulan</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Every %ld weeks</source>
        <translation>
            <numerusform>Setiap %ld minggu</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Every %ld years</source>
        <translation>
            <numerusform>Setiap %ld tahun</numerusform>
        </translation>
    </message>
    <message>
        <source>Every 2 weeks</source>
        <translation>Setiap 2 minggu</translation>
    </message>
    <message>
        <source>Exchange gain</source>
        <translation>Laba selisih kurs</translation>
    </message>
    <message>
        <source>Exchange loss</source>
        <translation>Rugi selisih kurs</translation>
    </message>
    <message>
        <source>Expired</source>
        <translation>Kedaluwarsa</translation>
    </message>
    <message>
        <source>Expired %@</source>
        <translation>Kedaluwarsa %@</translation>
    </message>
    <message>
        <source>First due</source>
        <translation>Jatuh tempo pertama</translation>
    </message>
    <message>
        <source>For bill</source>
        <translation>Untuk tagihan pembelian</translation>
    </message>
    <message>
        <source>For goods or finished work. All income today; the terms only set when it’s paid.</source>
        <translation>Untuk barang atau pekerjaan selesai. Semua pendapatan hari ini; termin hanya mengatur kapan dibayar.</translation>
    </message>
    <message>
        <source>For work done over time. Each term becomes income, and is owed, on its own date.</source>
        <translation>Untuk pekerjaan yang berlangsung lama. Setiap termin menjadi pendapatan, dan terutang, pada tanggalnya.</translation>
    </message>
    <message>
        <source>Formal</source>
        <translation>Formal</translation>
    </message>
    <message>
        <source>Full refund</source>
        <translation>Pengembalian penuh</translation>
    </message>
    <message>
        <source>Hi,</source>
        <translation>Halo,</translation>
    </message>
    <message>
        <source>If you’ve already paid, thank you, and please ignore this note.</source>
        <translation>Jika Anda sudah membayar, terima kasih, dan abaikan pesan ini.</translation>
    </message>
    <message numerus="yes">
        <source>In %ld days</source>
        <translation>
            <numerusform>Dalam %ld hari</numerusform>
        </translation>
    </message>
    <message>
        <source>Into account</source>
        <translation>Ke akun</translation>
    </message>
    <message>
        <source>Issue</source>
        <translation>Terbitkan</translation>
    </message>
    <message>
        <source>Issue as %@</source>
        <translation>Terbitkan sebagai %@</translation>
    </message>
    <message>
        <source>Issue credit note</source>
        <translation>Terbitkan nota kredit</translation>
    </message>
    <message>
        <source>Issued before these books started, so it’s part of the opening balances.</source>
        <translation>Diterbitkan sebelum pembukuan ini dimulai, jadi termasuk saldo awal.</translation>
    </message>
    <message>
        <source>Issued, then voided</source>
        <translation>Diterbitkan, lalu dibatalkan</translation>
    </message>
    <message>
        <source>It lowers what %@ owes on %@; it isn’t money in or out.</source>
        <translation>Ini mengurangi utang %@ pada %@; bukan uang masuk atau keluar.</translation>
    </message>
    <message>
        <source>It lowers what you owe %@ on %@; it isn’t money in or out.</source>
        <translation>Ini mengurangi utang Anda kepada %@ pada %@; bukan uang masuk atau keluar.</translation>
    </message>
    <message>
        <source>Its bank entry %@ in %@ is voided, and %@ shows the amount as due again. Undo it from Activity if this was a mistake.</source>
        <translation>Entri bank %@ di %@ dibatalkan, dan %@ kembali menampilkan jumlah sebagai terutang. Urungkan dari Aktivitas jika ini keliru.</translation>
    </message>
    <message>
        <source>Its entry is voided and the credit comes off the document it reduced. A voided document can’t be issued again.</source>
        <translation>Entrinya dibatalkan dan kredit dihapus dari dokumen yang dikuranginya. Dokumen yang dibatalkan tidak bisa diterbitkan lagi.</translation>
    </message>
    <message>
        <source>Its entry is voided, so it drops out of the books. A voided document can’t be issued again; create a new one instead.</source>
        <translation>Entrinya dibatalkan, jadi keluar dari pembukuan. Dokumen yang dibatalkan tidak bisa diterbitkan lagi; buat yang baru.</translation>
    </message>
    <message>
        <source>Journal entry %@</source>
        <translation>Entri jurnal %@</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Keterangan</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Bahasa</translation>
    </message>
    <message>
        <source>Language and currency come from %@’s contact.</source>
        <translation>Bahasa dan mata uang diambil dari kontak %@.</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Nanti</translation>
    </message>
    <message>
        <source>Left after this payment</source>
        <translation>Sisa setelah pembayaran ini</translation>
    </message>
    <message>
        <source>Left to collect</source>
        <translation>Sisa yang harus ditagih</translation>
    </message>
    <message>
        <source>Left to collect now</source>
        <translation>Sisa yang harus ditagih sekarang</translation>
    </message>
    <message>
        <source>Left to collect · due %@ · %@</source>
        <translation>Sisa yang harus ditagih · jatuh tempo %@ · %@</translation>
    </message>
    <message>
        <source>Left to pay now</source>
        <translation>Sisa yang harus dibayar sekarang</translation>
    </message>
    <message>
        <source>Left to pay · due %@ · %@</source>
        <translation>Sisa yang harus dibayar · jatuh tempo %@ · %@</translation>
    </message>
    <message>
        <source>Made</source>
        <translation>Dibuat</translation>
    </message>
    <message>
        <source>Made by %@ · you can undo it in Activity</source>
        <translation>Dibuat oleh %@ · bisa diurungkan di Aktivitas</translation>
    </message>
    <message>
        <source>Mark declined</source>
        <translation>Tandai ditolak</translation>
    </message>
    <message>
        <source>Marks %@ paid</source>
        <translation>Menandai %@ lunas</translation>
    </message>
    <message>
        <source>Minimal</source>
        <translation>Minimalis</translation>
    </message>
    <message>
        <source>Modern</source>
        <translation>Modern</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Bulan</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Bulanan</translation>
    </message>
    <message>
        <source>New quote</source>
        <translation>Penawaran baru</translation>
    </message>
    <message>
        <source>No bills match</source>
        <translation>Tidak ada tagihan pembelian yang cocok</translation>
    </message>
    <message>
        <source>No bills yet</source>
        <translation>Belum ada tagihan pembelian</translation>
    </message>
    <message>
        <source>No customer</source>
        <translation>Tanpa pelanggan</translation>
    </message>
    <message>
        <source>No drafts. A new document stays a draft until you issue it.</source>
        <translation>Tidak ada draf. Dokumen baru tetap draf sampai Anda menerbitkannya.</translation>
    </message>
    <message>
        <source>No invoices match</source>
        <translation>Tidak ada faktur yang cocok</translation>
    </message>
    <message>
        <source>No invoices yet</source>
        <translation>Belum ada faktur</translation>
    </message>
    <message>
        <source>No payments yet</source>
        <translation>Belum ada pembayaran</translation>
    </message>
    <message>
        <source>No quotes yet</source>
        <translation>Belum ada penawaran</translation>
    </message>
    <message>
        <source>No rate for this date yet. Type how many %@ make one %@.</source>
        <translation>Belum ada kurs untuk tanggal ini. Ketik berapa %@ untuk satu %@.</translation>
    </message>
    <message>
        <source>No vendor</source>
        <translation>Tanpa pemasok</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Catatan</translation>
    </message>
    <message>
        <source>Note on the bill</source>
        <translation>Catatan pada tagihan pembelian</translation>
    </message>
    <message>
        <source>Note on the invoice</source>
        <translation>Catatan pada faktur</translation>
    </message>
    <message>
        <source>Nothing here</source>
        <translation>Tidak ada apa-apa</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Nomor</translation>
    </message>
    <message>
        <source>Number it on issue</source>
        <translation>Beri nomor saat terbit</translation>
    </message>
    <message>
        <source>One invoice paid in parts. Each term has its own due date, so a late term is flagged on its own.</source>
        <translation>Satu faktur dibayar bertahap. Setiap termin punya tanggal jatuh tempo sendiri, jadi termin yang terlambat ditandai tersendiri.</translation>
    </message>
    <message>
        <source>Open %@</source>
        <translation>Buka %@</translation>
    </message>
    <message>
        <source>Optional, e.g. payment details</source>
        <translation>Opsional, mis. detail pembayaran</translation>
    </message>
    <message>
        <source>Optional, e.g. the customer’s purchase order</source>
        <translation>Opsional, mis. pesanan pembelian pelanggan</translation>
    </message>
    <message>
        <source>Outstanding</source>
        <translation>Belum dibayar</translation>
    </message>
    <message>
        <source>Overdue</source>
        <translation>Terlambat</translation>
    </message>
    <message>
        <source>Paid %@</source>
        <translation>Lunas %@</translation>
    </message>
    <message>
        <source>Paid [tab]</source>
        <translation>Lunas</translation>
    </message>
    <message>
        <source>Paid at this rate</source>
        <translation>Dibayar dengan kurs ini</translation>
    </message>
    <message>
        <source>Paid from</source>
        <translation>Dibayar dari</translation>
    </message>
    <message>
        <source>Paid in full</source>
        <translation>Lunas</translation>
    </message>
    <message>
        <source>Paid in full on %@</source>
        <translation>Lunas pada %@</translation>
    </message>
    <message>
        <source>Paid last 30 days</source>
        <translation>Dibayar 30 hari terakhir</translation>
    </message>
    <message>
        <source>Paid on</source>
        <translation>Dibayar pada</translation>
    </message>
    <message>
        <source>Paid · %@</source>
        <translation>Lunas · %@</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>Kertas</translation>
    </message>
    <message>
        <source>Part paid · %@ left</source>
        <translation>Dibayar sebagian · sisa %@</translation>
    </message>
    <message>
        <source>Pay all</source>
        <translation>Bayar semua</translation>
    </message>
    <message>
        <source>Pay all [money in]</source>
        <translation>Jumlah penuh</translation>
    </message>
    <message>
        <source>Payments</source>
        <translation>Pembayaran</translation>
    </message>
    <message>
        <source>Payments and credits</source>
        <translation>Pembayaran dan kredit</translation>
    </message>
    <message>
        <source>Preview at full size</source>
        <translation>Pratinjau ukuran penuh</translation>
    </message>
    <message>
        <source>Preview credit note</source>
        <translation>Pratinjau nota kredit</translation>
    </message>
    <message>
        <source>Preview invoice</source>
        <translation>Pratinjau faktur</translation>
    </message>
    <message>
        <source>Preview quote</source>
        <translation>Pratinjau penawaran</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Harga</translation>
    </message>
    <message>
        <source>Prints in</source>
        <translation>Dicetak dalam</translation>
    </message>
    <message>
        <source>Quarter</source>
        <translation>Kuartal</translation>
    </message>
    <message>
        <source>Quarterly</source>
        <translation>Triwulanan</translation>
    </message>
    <message>
        <source>Quote made</source>
        <translation>Penawaran dibuat</translation>
    </message>
    <message>
        <source>Quotes</source>
        <translation>Penawaran</translation>
    </message>
    <message>
        <source>Rate · %@ per %@</source>
        <translation>Kurs · %@ per %@</translation>
    </message>
    <message>
        <source>Reason on the credit note</source>
        <translation>Alasan pada nota kredit</translation>
    </message>
    <message>
        <source>Received at this rate</source>
        <translation>Diterima dengan kurs ini</translation>
    </message>
    <message>
        <source>Received into</source>
        <translation>Diterima ke</translation>
    </message>
    <message>
        <source>Received on</source>
        <translation>Diterima pada</translation>
    </message>
    <message>
        <source>Received · %@</source>
        <translation>Diterima · %@</translation>
    </message>
    <message>
        <source>Record it</source>
        <translation>Catat</translation>
    </message>
    <message>
        <source>Record refund to %@</source>
        <translation>Catat pengembalian dana ke %@</translation>
    </message>
    <message>
        <source>Recurring · %ld</source>
        <translation>Berulang · %ld</translation>
    </message>
    <message>
        <source>Ref %@</source>
        <translation>Ref %@</translation>
    </message>
    <message>
        <source>Reference or PO number</source>
        <translation>Referensi atau nomor PO</translation>
    </message>
    <message>
        <source>Refund due now</source>
        <translation>Pengembalian terutang sekarang</translation>
    </message>
    <message>
        <source>Refund due to you</source>
        <translation>Pengembalian untuk Anda</translation>
    </message>
    <message>
        <source>Refund due · you owe this back</source>
        <translation>Pengembalian terutang · Anda harus mengembalikannya</translation>
    </message>
    <message>
        <source>Refund · %@</source>
        <translation>Pengembalian · %@</translation>
    </message>
    <message>
        <source>Remind me</source>
        <translation>Ingatkan saya</translation>
    </message>
    <message>
        <source>Reminder: %@ due %@</source>
        <translation>Pengingat: %@ jatuh tempo %@</translation>
    </message>
    <message>
        <source>Remove payment</source>
        <translation>Hapus pembayaran</translation>
    </message>
    <message>
        <source>Remove refund</source>
        <translation>Hapus pengembalian</translation>
    </message>
    <message>
        <source>Remove the payment of %@?</source>
        <translation>Hapus pembayaran sebesar %@?</translation>
    </message>
    <message>
        <source>Remove the refund of %@?</source>
        <translation>Hapus pengembalian sebesar %@?</translation>
    </message>
    <message>
        <source>Reopen</source>
        <translation>Buka kembali</translation>
    </message>
    <message>
        <source>Repeat this bill…</source>
        <translation>Ulangi tagihan pembelian ini…</translation>
    </message>
    <message>
        <source>Repeat this invoice…</source>
        <translation>Ulangi faktur ini…</translation>
    </message>
    <message>
        <source>Repeating</source>
        <translation>Berulang</translation>
    </message>
    <message>
        <source>Repeating bills · next 30 days</source>
        <translation>Tagihan pembelian berulang · 30 hari ke depan</translation>
    </message>
    <message>
        <source>Repeating payments that aren’t bills, like payroll (%@ a month), live in Recurring.</source>
        <translation>Pembayaran berulang yang bukan tagihan pembelian, seperti gaji (%@ per bulan), ada di Berulang.</translation>
    </message>
    <message>
        <source>Request</source>
        <translation>Minta</translation>
    </message>
    <message>
        <source>Save &amp; enter</source>
        <translation>Simpan &amp; catat</translation>
    </message>
    <message>
        <source>Save &amp; issue</source>
        <translation>Simpan &amp; terbitkan</translation>
    </message>
    <message>
        <source>Save &amp; issue as %@</source>
        <translation>Simpan &amp; terbitkan sebagai %@</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>Simpan perubahan</translation>
    </message>
    <message>
        <source>Save correction</source>
        <translation>Simpan koreksi</translation>
    </message>
    <message>
        <source>Save draft</source>
        <translation>Simpan draf</translation>
    </message>
    <message>
        <source>Save mine</source>
        <translation>Simpan milik saya</translation>
    </message>
    <message>
        <source>Save quote</source>
        <translation>Simpan penawaran</translation>
    </message>
    <message>
        <source>Saved as a draft. Enter it to post it to your books.</source>
        <translation>Disimpan sebagai draf. Catat untuk membukukannya.</translation>
    </message>
    <message>
        <source>Saved as a draft. Issue it to post it to your books.</source>
        <translation>Disimpan sebagai draf. Terbitkan untuk membukukannya.</translation>
    </message>
    <message>
        <source>Saving posts a corrected entry and voids the old one. %@ keeps its number, and you can undo it from Activity. The PDF updates too.</source>
        <translation>Menyimpan akan membukukan entri koreksi dan membatalkan yang lama. %@ tetap memakai nomornya, dan Anda bisa mengurungkannya dari Aktivitas. PDF juga diperbarui.</translation>
    </message>
    <message>
        <source>Scheduled</source>
        <translation>Terjadwal</translation>
    </message>
    <message>
        <source>Settles %@</source>
        <translation>Melunasi %@</translation>
    </message>
    <message>
        <source>Someone else saved a change to it after you opened this editor. Save yours over it, or cancel and look at their change first.</source>
        <translation>Orang lain menyimpan perubahan setelah Anda membuka editor ini. Simpan milik Anda di atasnya, atau batalkan dan lihat perubahannya dulu.</translation>
    </message>
    <message>
        <source>Split into payments</source>
        <translation>Bagi menjadi pembayaran</translation>
    </message>
    <message>
        <source>Spread evenly</source>
        <translation>Bagi rata</translation>
    </message>
    <message>
        <source>Still owed after</source>
        <translation>Masih terutang setelahnya</translation>
    </message>
    <message>
        <source>Takes money off %@. Up to %@ can be credited; if more was paid, a refund becomes due.</source>
        <translation>Mengurangi %@. Hingga %@ dapat dikreditkan; jika dibayar lebih, timbul pengembalian dana.</translation>
    </message>
    <message>
        <source>Tax</source>
        <translation>Pajak</translation>
    </message>
    <message>
        <source>Term %ld of %ld · due %@ · %@</source>
        <translation>Termin %ld dari %ld · jatuh tempo %@ · %@</translation>
    </message>
    <message>
        <source>The whole amount was billed when issued; the terms set when it’s paid.</source>
        <translation>Seluruh jumlah ditagih saat terbit; termin mengatur kapan dibayar.</translation>
    </message>
    <message>
        <source>This payment</source>
        <translation>Pembayaran ini</translation>
    </message>
    <message>
        <source>This refund</source>
        <translation>Pengembalian ini</translation>
    </message>
    <message>
        <source>To collect</source>
        <translation>Akan diterima</translation>
    </message>
    <message>
        <source>To pay</source>
        <translation>Untuk dibayar</translation>
    </message>
    <message>
        <source>Total %@</source>
        <translation>Total %@</translation>
    </message>
    <message>
        <source>Try another name, number or filter.</source>
        <translation>Coba nama, nomor, atau filter lain.</translation>
    </message>
    <message>
        <source>Turn into invoice</source>
        <translation>Jadikan faktur</translation>
    </message>
    <message>
        <source>Type 10% for a percentage, or an amount off the line.</source>
        <translation>Ketik 10% untuk persentase, atau jumlah potongan dari baris.</translation>
    </message>
    <message>
        <source>Type a number</source>
        <translation>Ketik angka</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Satuan</translation>
    </message>
    <message>
        <source>Unpaid [tab]</source>
        <translation>Belum dibayar</translation>
    </message>
    <message>
        <source>Vendor credit %@ · %@</source>
        <translation>Nota kredit pemasok %@ · %@</translation>
    </message>
    <message>
        <source>Vendor credit for %@</source>
        <translation>Nota kredit pemasok untuk %@</translation>
    </message>
    <message>
        <source>Vendor credit · takes %@ off %@</source>
        <translation>Nota kredit pemasok · mengurangi %@ dari %@</translation>
    </message>
    <message>
        <source>Vendor credits</source>
        <translation>Nota kredit pemasok</translation>
    </message>
    <message>
        <source>Vendor credit…</source>
        <translation>Nota kredit pemasok…</translation>
    </message>
    <message>
        <source>Void</source>
        <translation>Batalkan</translation>
    </message>
    <message>
        <source>Void %@?</source>
        <translation>Batalkan %@?</translation>
    </message>
    <message>
        <source>Voided · not owed, not in your books</source>
        <translation>Dibatalkan · tidak terutang, tidak di pembukuan</translation>
    </message>
    <message>
        <source>Voided · “%@”. It stays here, crossed out, and doesn’t count.</source>
        <translation>Dibatalkan · “%@”. Tetap di sini, dicoret, dan tidak dihitung.</translation>
    </message>
    <message>
        <source>Voided. It stays here, crossed out, and doesn’t count.</source>
        <translation>Dibatalkan. Tetap di sini, dicoret, dan tidak dihitung.</translation>
    </message>
    <message>
        <source>Void…</source>
        <translation>Batalkan…</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Minggu</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Mingguan</translation>
    </message>
    <message>
        <source>What it’s for</source>
        <translation>Untuk apa</translation>
    </message>
    <message>
        <source>Will be %@ on issue</source>
        <translation>Menjadi %@ saat terbit</translation>
    </message>
    <message>
        <source>Written</source>
        <translation>Ditulis</translation>
    </message>
    <message>
        <source>Yearly</source>
        <translation>Tahunan</translation>
    </message>
    <message>
        <source>a rate you typed</source>
        <translation>kurs yang Anda ketik</translation>
    </message>
    <message>
        <source>back to you</source>
        <translation>kembali kepada Anda</translation>
    </message>
    <message>
        <source>days</source>
        <translation>hari</translation>
    </message>
    <message>
        <source>e.g. Deposit</source>
        <translation>mis. Uang muka</translation>
    </message>
    <message>
        <source>e.g. Hours not delivered in October</source>
        <translation>mis. Jam yang tidak diberikan di bulan Oktober</translation>
    </message>
    <message numerus="yes">
        <source>expired %ld days ago</source>
        <translation>
            <numerusform>kedaluwarsa %ld hari lalu</numerusform>
        </translation>
    </message>
    <message>
        <source>from your rates of %@</source>
        <translation>dari kurs Anda per %@</translation>
    </message>
    <message numerus="yes">
        <source>in %ld days</source>
        <translation>
            <numerusform>dalam %ld hari</numerusform>
        </translation>
    </message>
    <message>
        <source>in 1 day</source>
        <translation>dalam 1 hari</translation>
    </message>
    <message>
        <source>issued %@</source>
        <translation>diterbitkan %@</translation>
    </message>
    <message>
        <source>last day</source>
        <translation>hari terakhir</translation>
    </message>
    <message>
        <source>less %@</source>
        <translation>dikurangi %@</translation>
    </message>
    <message>
        <source>made %@</source>
        <translation>dibuat %@</translation>
    </message>
    <message>
        <source>no reply</source>
        <translation>tanpa balasan</translation>
    </message>
    <message>
        <source>not in totals</source>
        <translation>tidak termasuk total</translation>
    </message>
    <message>
        <source>not in your books</source>
        <translation>tidak di pembukuan</translation>
    </message>
    <message>
        <source>of %@ left</source>
        <translation>dari sisa %@</translation>
    </message>
    <message>
        <source>owed back to them</source>
        <translation>harus dikembalikan kepada mereka</translation>
    </message>
    <message>
        <source>paid in full</source>
        <translation>lunas</translation>
    </message>
    <message>
        <source>same day</source>
        <translation>hari yang sama</translation>
    </message>
    <message>
        <source>settled</source>
        <translation>lunas</translation>
    </message>
    <message>
        <source>today</source>
        <translation>hari ini</translation>
    </message>
    <message>
        <source>turned into %@</source>
        <translation>menjadi %@</translation>
    </message>
    <message>
        <source>unit</source>
        <translation>satuan</translation>
    </message>
    <message numerus="yes">
        <source>valid %ld more days</source>
        <translation>
            <numerusform>berlaku %ld hari lagi</numerusform>
        </translation>
    </message>
    <message>
        <source>valid 1 more day</source>
        <translation>berlaku 1 hari lagi</translation>
    </message>
    <message>
        <source>valid until today</source>
        <translation>berlaku sampai hari ini</translation>
    </message>
    <message>
        <source>≈ %@ at %@ · rate of %@</source>
        <translation>≈ %@ pada %@ · kurs %@</translation>
    </message>
    <message>
        <source>Search customer, number or reference</source>
        <translation>Cari pelanggan, nomor, atau referensi</translation>
    </message>
    <message>
        <source>Search vendor, number or description</source>
        <translation>Cari pemasok, nomor, atau deskripsi</translation>
    </message>
    <message>
        <source>%@ belongs to %@. Change it there.</source>
        <translation>%@ milik %@. Ubah di sana.</translation>
    </message>
    <message>
        <source>%@ changed</source>
        <translation>%@ diubah</translation>
    </message>
    <message>
        <source>%@ changed while you were editing it</source>
        <translation>%@ berubah saat Anda mengeditnya</translation>
    </message>
    <message>
        <source>%@ has %@ open for %@, due %@.</source>
        <translation>%1$@ memiliki %2$@ terbuka sebesar %3$@, jatuh tempo %4$@.</translation>
    </message>
    <message>
        <source>%@ is already in the books. Edit it, or void it, from Transactions.</source>
        <translation>%@ sudah ada di pembukuan. Edit atau batalkan dari Transaksi.</translation>
    </message>
    <message>
        <source>%@ is matched to the bank statement of %@. Its amount, date and bank account can’t change unless that reconciliation is reopened.</source>
        <translation>%@ dicocokkan dengan rekening koran %@. Jumlah, tanggal, dan rekening banknya tidak bisa berubah kecuali rekonsiliasi itu dibuka kembali.</translation>
    </message>
    <message>
        <source>%@ is matched to the bank statement of %@. Reopen that reconciliation before voiding it.</source>
        <translation>%@ dicocokkan dengan rekening koran %@. Buka kembali rekonsiliasi itu sebelum membatalkannya.</translation>
    </message>
    <message>
        <source>%@ is the payment of a filed tax return. Change it on Taxes.</source>
        <translation>%@ adalah pembayaran SPT yang sudah dilaporkan. Ubah di Pajak.</translation>
    </message>
    <message>
        <source>%@ isn’t recorded in the books. Edit or post it as a draft.</source>
        <translation>%@ tidak tercatat di pembukuan. Edit atau posting sebagai draf.</translation>
    </message>
    <message>
        <source>%@ left the books after this editor opened. Saving puts what you typed here back in.</source>
        <translation>%@ keluar dari pembukuan setelah editor ini dibuka. Menyimpan akan memasukkan kembali yang Anda ketik di sini.</translation>
    </message>
    <message>
        <source>%@ was made by a trade on Investments. Change the trade there.</source>
        <translation>%@ dibuat oleh transaksi di Investasi. Ubah transaksinya di sana.</translation>
    </message>
    <message>
        <source>%@ was removed while you were editing it</source>
        <translation>%@ dihapus saat Anda mengeditnya</translation>
    </message>
    <message>
        <source>%@ was voided with its invoice, payment or trade, so it comes back from there.</source>
        <translation>%@ dibatalkan bersama faktur, pembayaran, atau transaksinya, jadi kembalinya dari sana.</translation>
    </message>
    <message numerus="yes">
        <source>%ld bytes</source>
        <translation>
            <numerusform>%ld byte</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld changes</source>
        <translation>
            <numerusform>%ld perubahan</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld earlier changes in Activity</source>
        <translation>
            <numerusform>%ld perubahan sebelumnya di Aktivitas</numerusform>
        </translation>
    </message>
    <message>
        <source>A draft. It isn’t in your books until you post it.</source>
        <translation>Sebuah draf. Belum masuk pembukuan Anda sampai Anda mempostingnya.</translation>
    </message>
    <message>
        <source>Add category</source>
        <translation>Tambah kategori</translation>
    </message>
    <message>
        <source>Already in your books. Saving updates balances and reports and keeps the old version in History, so you can undo it.</source>
        <translation>Sudah ada di pembukuan Anda. Menyimpan memperbarui saldo dan laporan serta menyimpan versi lama di Riwayat, sehingga Anda bisa mengurungkannya.</translation>
    </message>
    <message>
        <source>Amount includes tax</source>
        <translation>Jumlah termasuk pajak</translation>
    </message>
    <message>
        <source>Another change reached %@ after this editor opened, from an agent, an undo or another program. Saving replaces it with what you typed here.</source>
        <translation>Perubahan lain sampai ke %@ setelah editor ini dibuka, dari agen, urungkan, atau program lain. Menyimpan akan menggantinya dengan yang Anda ketik di sini.</translation>
    </message>
    <message>
        <source>Attach file…</source>
        <translation>Lampirkan file…</translation>
    </message>
    <message>
        <source>Attachments</source>
        <translation>Lampiran</translation>
    </message>
    <message>
        <source>Balanced · debits %@ = credits %@</source>
        <translation>Seimbang · debit %@ = kredit %@</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Kategori</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategori</translation>
    </message>
    <message>
        <source>Change rate</source>
        <translation>Ubah kurs</translation>
    </message>
    <message>
        <source>Changed by %@</source>
        <translation>Diubah oleh %@</translation>
    </message>
    <message>
        <source>Changed by you</source>
        <translation>Diubah oleh Anda</translation>
    </message>
    <message>
        <source>Changed your mind? Restore it from the entry, or undo it in Activity.</source>
        <translation>Berubah pikiran? Pulihkan dari entri, atau urungkan di Aktivitas.</translation>
    </message>
    <message>
        <source>Check the amounts and rates.</source>
        <translation>Periksa jumlah dan kurs.</translation>
    </message>
    <message>
        <source>Choose a category.</source>
        <translation>Pilih kategori.</translation>
    </message>
    <message>
        <source>Choose an account for the fee.</source>
        <translation>Pilih akun untuk biaya.</translation>
    </message>
    <message>
        <source>Choose category</source>
        <translation>Pilih kategori</translation>
    </message>
    <message>
        <source>Choose receipts, PDFs or other files to keep with this record</source>
        <translation>Pilih kuitansi, PDF, atau file lain untuk disimpan bersama catatan ini</translation>
    </message>
    <message>
        <source>Choose the account the money leaves.</source>
        <translation>Pilih akun asal uang.</translation>
    </message>
    <message>
        <source>Choose the bank account.</source>
        <translation>Pilih rekening bank.</translation>
    </message>
    <message>
        <source>Choose where the money goes.</source>
        <translation>Pilih ke mana uang pergi.</translation>
    </message>
    <message>
        <source>Couldn’t attach</source>
        <translation>Tidak dapat melampirkan</translation>
    </message>
    <message>
        <source>Couldn’t copy the entry</source>
        <translation>Tidak dapat menyalin entri</translation>
    </message>
    <message>
        <source>Couldn’t post the entry</source>
        <translation>Tidak dapat memposting entri</translation>
    </message>
    <message>
        <source>Couldn’t remove</source>
        <translation>Tidak dapat menghapus</translation>
    </message>
    <message>
        <source>Couldn’t restore the entry</source>
        <translation>Tidak dapat memulihkan entri</translation>
    </message>
    <message>
        <source>Couldn’t save the changes</source>
        <translation>Tidak dapat menyimpan perubahan</translation>
    </message>
    <message>
        <source>Couldn’t save the draft</source>
        <translation>Tidak dapat menyimpan draf</translation>
    </message>
    <message>
        <source>Couldn’t void the entry</source>
        <translation>Tidak dapat membatalkan entri</translation>
    </message>
    <message>
        <source>Debits must equal credits. Foreign-currency lines use the rate you enter.</source>
        <translation>Debit harus sama dengan kredit. Baris mata uang asing memakai kurs yang Anda masukkan.</translation>
    </message>
    <message>
        <source>Delete draft</source>
        <translation>Hapus draf</translation>
    </message>
    <message>
        <source>Drafted by %@. It isn’t in your books until you post it.</source>
        <translation>Disusun oleh %@. Belum masuk pembukuan Anda sampai Anda mempostingnya.</translation>
    </message>
    <message>
        <source>Drop more files here</source>
        <translation>Letakkan file lain di sini</translation>
    </message>
    <message>
        <source>Drop receipts or PDFs here</source>
        <translation>Letakkan kuitansi atau PDF di sini</translation>
    </message>
    <message>
        <source>Drop to attach</source>
        <translation>Lepaskan untuk melampirkan</translation>
    </message>
    <message>
        <source>Enter an amount for each category.</source>
        <translation>Masukkan jumlah untuk setiap kategori.</translation>
    </message>
    <message>
        <source>Enter an amount.</source>
        <translation>Masukkan jumlah.</translation>
    </message>
    <message>
        <source>Enter the amount received.</source>
        <translation>Masukkan jumlah yang diterima.</translation>
    </message>
    <message>
        <source>Enter the exchange rate.</source>
        <translation>Masukkan kurs.</translation>
    </message>
    <message>
        <source>Fee</source>
        <translation>Biaya</translation>
    </message>
    <message>
        <source>Fee account</source>
        <translation>Akun biaya</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>File tidak ditemukan</translation>
    </message>
    <message>
        <source>Fill in the amount and accounts to see the journal lines.</source>
        <translation>Isi jumlah dan akun untuk melihat baris jurnal.</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Dari</translation>
    </message>
    <message>
        <source>From your rates for this date. Change it to match your bank.</source>
        <translation>Dari kurs Anda untuk tanggal ini. Ubah agar sesuai dengan bank Anda.</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Riwayat</translation>
    </message>
    <message>
        <source>Holds %@</source>
        <translation>Menyimpan %@</translation>
    </message>
    <message>
        <source>It stays in Transactions, crossed out. It stops counting in your balances and reports.</source>
        <translation>Tetap ada di Transaksi, dicoret. Tidak lagi dihitung dalam saldo dan laporan Anda.</translation>
    </message>
    <message>
        <source>It was booked as an expense when the bill was entered. Recording this as an expense again would count it twice.</source>
        <translation>Ini sudah dicatat sebagai beban saat tagihan pembelian dimasukkan. Mencatatnya lagi sebagai beban akan menghitungnya dua kali.</translation>
    </message>
    <message>
        <source>It was booked as income when the invoice was issued. Recording this as income again would count the sale twice.</source>
        <translation>Ini sudah dicatat sebagai pendapatan saat faktur diterbitkan. Mencatatnya lagi sebagai pendapatan akan menghitung penjualan dua kali.</translation>
    </message>
    <message>
        <source>It’s no longer kept with this record. The file stays in the attachments folder, and you can undo this from Activity.</source>
        <translation>File tidak lagi disimpan bersama catatan ini. File tetap ada di folder lampiran, dan Anda bisa mengurungkannya dari Aktivitas.</translation>
    </message>
    <message>
        <source>Journal</source>
        <translation>Jurnal</translation>
    </message>
    <message>
        <source>Keep as expense</source>
        <translation>Tetap sebagai beban</translation>
    </message>
    <message>
        <source>Keep as income</source>
        <translation>Tetap sebagai pendapatan</translation>
    </message>
    <message>
        <source>Last time: %@</source>
        <translation>Terakhir kali: %@</translation>
    </message>
    <message>
        <source>Left to allocate: %@</source>
        <translation>Sisa dialokasikan: %@</translation>
    </message>
    <message>
        <source>Matched to the bank statement of %@, so the amount, date and bank account stay as they are. Category, contact and description can still change.</source>
        <translation>Dicocokkan dengan rekening koran %@, jadi jumlah, tanggal, dan rekening bank tetap seperti semula. Kategori, kontak, dan deskripsi masih bisa berubah.</translation>
    </message>
    <message>
        <source>Matched to the bank statement of %@. Category, contact and description can still change; to change the amount, reopen that reconciliation.</source>
        <translation>Dicocokkan dengan rekening koran %@. Kategori, kontak, dan deskripsi masih bisa berubah; untuk mengubah jumlah, buka kembali rekonsiliasi itu.</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>Memo</translation>
    </message>
    <message>
        <source>Not income or expense: it moves money between your accounts</source>
        <translation>Bukan pendapatan atau beban: memindahkan uang antar akun Anda</translation>
    </message>
    <message>
        <source>Open Investments</source>
        <translation>Buka Investasi</translation>
    </message>
    <message>
        <source>Open Taxes</source>
        <translation>Buka Pajak</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Lainnya</translation>
    </message>
    <message>
        <source>Paid into</source>
        <translation>Diterima di</translation>
    </message>
    <message>
        <source>Pick two different accounts.</source>
        <translation>Pilih dua akun yang berbeda.</translation>
    </message>
    <message>
        <source>Post</source>
        <translation>Posting</translation>
    </message>
    <message>
        <source>Post entry</source>
        <translation>Posting entri</translation>
    </message>
    <message>
        <source>Rate %@ %@ per %@, from the two amounts</source>
        <translation>Kurs %@ %@ per %@, dari kedua jumlah</translation>
    </message>
    <message>
        <source>Record a correction</source>
        <translation>Catat koreksi</translation>
    </message>
    <message>
        <source>Record as payment for %@</source>
        <translation>Catat sebagai pembayaran untuk %@</translation>
    </message>
    <message>
        <source>Recorded by %@</source>
        <translation>Dicatat oleh %@</translation>
    </message>
    <message>
        <source>Recorded by a trade on Investments. Edit or delete the trade there.</source>
        <translation>Dicatat oleh transaksi di Investasi. Edit atau hapus transaksinya di sana.</translation>
    </message>
    <message>
        <source>Recorded by you</source>
        <translation>Dicatat oleh Anda</translation>
    </message>
    <message>
        <source>Remove “%@”?</source>
        <translation>Hapus “%@”?</translation>
    </message>
    <message>
        <source>Removed by %@</source>
        <translation>Dihapus oleh %@</translation>
    </message>
    <message>
        <source>Removed by you</source>
        <translation>Dihapus oleh Anda</translation>
    </message>
    <message>
        <source>Remove…</source>
        <translation>Hapus…</translation>
    </message>
    <message>
        <source>Reopen period…</source>
        <translation>Buka kembali periode…</translation>
    </message>
    <message>
        <source>Reopen the reconciliation that matched it before voiding.</source>
        <translation>Buka kembali rekonsiliasi yang mencocokkannya sebelum membatalkan.</translation>
    </message>
    <message>
        <source>Restored by %@</source>
        <translation>Dipulihkan oleh %@</translation>
    </message>
    <message>
        <source>Restored by you</source>
        <translation>Dipulihkan oleh Anda</translation>
    </message>
    <message>
        <source>Save anyway</source>
        <translation>Tetap simpan</translation>
    </message>
    <message>
        <source>Save the books to a file before attaching files.</source>
        <translation>Simpan pembukuan ke file sebelum melampirkan file.</translation>
    </message>
    <message>
        <source>Show in file manager</source>
        <translation>Tampilkan di pengelola file</translation>
    </message>
    <message>
        <source>Split across categories</source>
        <translation>Bagi ke beberapa kategori</translation>
    </message>
    <message>
        <source>Split adds up: %@ · nothing left to allocate</source>
        <translation>Pembagian pas: %@ · tidak ada sisa untuk dialokasikan</translation>
    </message>
    <message>
        <source>Taken from the From account</source>
        <translation>Diambil dari akun asal</translation>
    </message>
    <message>
        <source>The books are closed through %@. Reopen the period to change %@, or record a correction after it.</source>
        <translation>Pembukuan ditutup sampai %@. Buka kembali periode untuk mengubah %@, atau catat koreksi sesudahnya.</translation>
    </message>
    <message>
        <source>The books are closed through %@. Reopen the period to change this, or record a correction dated after it.</source>
        <translation>Pembukuan ditutup sampai %@. Buka kembali periode untuk mengubah ini, atau catat koreksi bertanggal sesudahnya.</translation>
    </message>
    <message>
        <source>The categories come to %@ more than the amount</source>
        <translation>Kategori berjumlah %@ lebih dari jumlahnya</translation>
    </message>
    <message>
        <source>They receive</source>
        <translation>Mereka terima</translation>
    </message>
    <message>
        <source>This is a payment on %@. Change or remove it on the bill.</source>
        <translation>Ini pembayaran untuk %@. Ubah atau hapus di tagihan pembelian.</translation>
    </message>
    <message>
        <source>This is a payment on %@. Change or remove it on the invoice.</source>
        <translation>Ini pembayaran untuk %@. Ubah atau hapus di faktur.</translation>
    </message>
    <message>
        <source>This is posted by %@. Change it on the bill.</source>
        <translation>Ini diposting oleh %@. Ubah di tagihan pembelian.</translation>
    </message>
    <message>
        <source>This is posted by %@. Change it on the invoice.</source>
        <translation>Ini diposting oleh %@. Ubah di faktur.</translation>
    </message>
    <message>
        <source>This pays a filed tax return. Change it on Taxes.</source>
        <translation>Ini membayar SPT yang sudah dilaporkan. Ubah di Pajak.</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Ke</translation>
    </message>
    <message>
        <source>Total in %@</source>
        <translation>Total dalam %@</translation>
    </message>
    <message>
        <source>Undone</source>
        <translation>Diurungkan</translation>
    </message>
    <message>
        <source>Void %@ · %@?</source>
        <translation>Batalkan %@ · %@?</translation>
    </message>
    <message>
        <source>Void entry…</source>
        <translation>Batalkan entri…</translation>
    </message>
    <message>
        <source>Voided by %@</source>
        <translation>Dibatalkan oleh %@</translation>
    </message>
    <message>
        <source>Voided by you</source>
        <translation>Dibatalkan oleh Anda</translation>
    </message>
    <message>
        <source>Voided on %@ · “%@”. It stays crossed out and doesn’t count in balances or reports.</source>
        <translation>Dibatalkan pada %@ · “%@”. Tetap dicoret dan tidak dihitung dalam saldo atau laporan.</translation>
    </message>
    <message>
        <source>Voided on %@. It stays crossed out and doesn’t count in balances or reports.</source>
        <translation>Dibatalkan pada %@. Tetap dicoret dan tidak dihitung dalam saldo atau laporan.</translation>
    </message>
    <message>
        <source>Voided with its invoice, payment or trade. It doesn’t count in balances or reports.</source>
        <translation>Dibatalkan bersama faktur, pembayaran, atau transaksinya. Tidak dihitung dalam saldo atau laporan.</translation>
    </message>
    <message>
        <source>Voided.%@ It doesn’t count in balances or reports. Restore it to put it back.</source>
        <translation>Dibatalkan.%@ Tidak dihitung dalam saldo atau laporan. Pulihkan untuk mengembalikannya.</translation>
    </message>
    <message>
        <source>Why (optional)</source>
        <translation>Alasan (opsional)</translation>
    </message>
    <message>
        <source>Will post</source>
        <translation>Akan diposting</translation>
    </message>
    <message>
        <source>You send</source>
        <translation>Anda kirim</translation>
    </message>
    <message>
        <source>at %@</source>
        <translation>pada kurs %@</translation>
    </message>
    <message>
        <source>e.g. Charged twice, refunded</source>
        <translation>mis. Ditagih dua kali, dikembalikan</translation>
    </message>
    <message>
        <source>e.g. Convert USD → IDR</source>
        <translation>mis. Tukar USD → IDR</translation>
    </message>
    <message>
        <source>e.g. Office rent — November</source>
        <translation>mis. Sewa kantor — November</translation>
    </message>
    <message>
        <source>e.g. Stripe payout</source>
        <translation>mis. Pencairan Stripe</translation>
    </message>
    <message>
        <source>into %@</source>
        <translation>ke %@</translation>
    </message>
    <message>
        <source>out of %@</source>
        <translation>dari %@</translation>
    </message>
    <message>
        <source>rate of %@ from your rates</source>
        <translation>kurs %@ dari kurs Anda</translation>
    </message>
    <message>
        <source>rate you entered</source>
        <translation>kurs yang Anda masukkan</translation>
    </message>
    <message>
        <source>today %@</source>
        <translation>hari ini %@</translation>
    </message>
    <message>
        <source>“%@” isn’t in the attachments folder next to these books.</source>
        <translation>“%@” tidak ada di folder lampiran di samping pembukuan ini.</translation>
    </message>
    <message>
        <source>%@ %@</source>
        <translation>%@ %@</translation>
    </message>
    <message>
        <source>%@ declined this request. Try rewording it, or use another model.</source>
        <translation>%@ menolak permintaan ini. Coba ubah kata-katanya, atau gunakan model lain.</translation>
    </message>
    <message>
        <source>%@ didn’t return an analysis. Try again.</source>
        <translation>%@ tidak memberikan analisis. Coba lagi.</translation>
    </message>
    <message>
        <source>%@ doesn’t offer %@ any more. Pick another model at the bottom of the chat.</source>
        <translation>%@ tidak lagi menyediakan %@. Pilih model lain di bagian bawah obrolan.</translation>
    </message>
    <message>
        <source>%@ exited without a reply. Make sure you’re signed in (run `%@` once in a terminal).</source>
        <translation>%@ berhenti tanpa balasan. Pastikan Anda sudah masuk (jalankan `%@` sekali di terminal).</translation>
    </message>
    <message>
        <source>%@ has reached its monthly limit. Raise it in Settings → AI agents, or choose another model.</source>
        <translation>%@ sudah mencapai batas bulanannya. Naikkan di Pengaturan → Agen AI, atau pilih model lain.</translation>
    </message>
    <message>
        <source>%@ isn’t installed. Install it and sign in, or choose the other app.</source>
        <translation>%@ belum terpasang. Pasang lalu masuk, atau pilih aplikasi lainnya.</translation>
    </message>
    <message>
        <source>%@ isn’t installed. Install it and sign in, or connect another AI app from AI agents.</source>
        <translation>%@ belum terpasang. Pasang lalu masuk, atau hubungkan aplikasi AI lain dari Agen AI.</translation>
    </message>
    <message>
        <source>%@ so far, across every model you chat with in Kelvo. Limits per key are set in Chat models.</source>
        <translation>%@ sejauh ini, dari semua model yang Anda ajak mengobrol di Kelvo. Batas per kunci diatur di Model obrolan.</translation>
    </message>
    <message>
        <source>%@ this month</source>
        <translation>%@ bulan ini</translation>
    </message>
    <message>
        <source>%@ · %@</source>
        <translation>%@ · %@</translation>
    </message>
    <message>
        <source>%@ · models</source>
        <translation>%@ · model</translation>
    </message>
    <message>
        <source>%@%% of weekly limit</source>
        <translation>%@%% dari batas mingguan</translation>
    </message>
    <message>
        <source>%@ of weekly limit</source>
        <translation>%@ dari batas mingguan</translation>
    </message>
    <message numerus="yes">
        <source>%ld messages</source>
        <translation>
            <numerusform>%ld pesan</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld models</source>
        <translation>
            <numerusform>%ld model</numerusform>
        </translation>
    </message>
    <message>
        <source>%ld of %ld chosen</source>
        <translation>%ld dari %ld dipilih</translation>
    </message>
    <message numerus="yes">
        <source>%ld replies have no price</source>
        <translation>
            <numerusform>%ld balasan tanpa harga</numerusform>
        </translation>
    </message>
    <message>
        <source>%ld reply has no price</source>
        <translation>%ld balasan tanpa harga</translation>
    </message>
    <message>
        <source>%ld undone</source>
        <translation>%ld diurungkan</translation>
    </message>
    <message numerus="yes">
        <source>(Stopped after %ld steps. Ask again to carry on.)</source>
        <translation>
            <numerusform>(Berhenti setelah %ld langkah. Tanyakan lagi untuk melanjutkan.)</numerusform>
        </translation>
    </message>
    <message>
        <source>(The reply was cut off at its length limit.)</source>
        <translation>(Balasan terpotong karena mencapai batas panjangnya.)</translation>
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
        <translation>Penyedia kecil atau pribadi juga bisa: pilih Penyedia lain lalu salin alamat, format, dan kunci dari dokumentasinya.</translation>
    </message>
    <message>
        <source>AI agents</source>
        <translation>Agen AI</translation>
    </message>
    <message>
        <source>AI for the chat</source>
        <translation>AI untuk obrolan</translation>
    </message>
    <message>
        <source>API format</source>
        <translation>Format API</translation>
    </message>
    <message>
        <source>API key</source>
        <translation>Kunci API</translation>
    </message>
    <message>
        <source>API key · limit %@</source>
        <translation>Kunci API · batas %@</translation>
    </message>
    <message>
        <source>API key · no limit</source>
        <translation>Kunci API · tanpa batas</translation>
    </message>
    <message>
        <source>API keys · pay per use</source>
        <translation>Kunci API · bayar sesuai pemakaian</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Tambah</translation>
    </message>
    <message>
        <source>Add AI provider</source>
        <translation>Tambah penyedia AI</translation>
    </message>
    <message>
        <source>Add an AI provider</source>
        <translation>Tambahkan penyedia AI</translation>
    </message>
    <message>
        <source>Add header</source>
        <translation>Tambah header</translation>
    </message>
    <message>
        <source>Add key</source>
        <translation>Tambah kunci</translation>
    </message>
    <message>
        <source>Add prices</source>
        <translation>Tambah harga</translation>
    </message>
    <message>
        <source>Add prices above so the limit can be counted.</source>
        <translation>Tambahkan harga di atas agar batasnya bisa dihitung.</translation>
    </message>
    <message>
        <source>Add the base URL to continue.</source>
        <translation>Tambahkan URL dasar untuk melanjutkan.</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Lanjutan</translation>
    </message>
    <message>
        <source>Am I on pace for my goals?</source>
        <translation>Apakah saya sesuai jalur untuk target saya?</translation>
    </message>
    <message>
        <source>Another model on this computer: Ollama, LM Studio or any local server</source>
        <translation>Model lain di komputer ini: Ollama, LM Studio, atau server lokal apa pun</translation>
    </message>
    <message>
        <source>Another provider: any address, any key</source>
        <translation>Penyedia lain: alamat apa pun, kunci apa pun</translation>
    </message>
    <message>
        <source>Anthropic</source>
        <translation>Anthropic</translation>
    </message>
    <message>
        <source>Anthropic format</source>
        <translation>Format Anthropic</translation>
    </message>
    <message>
        <source>Anthropic-compatible</source>
        <translation>Kompatibel Anthropic</translation>
    </message>
    <message>
        <source>Any address, any key</source>
        <translation>Alamat apa pun, kunci apa pun</translation>
    </message>
    <message>
        <source>Apps on this computer</source>
        <translation>Aplikasi di komputer ini</translation>
    </message>
    <message>
        <source>Apps on this computer · uses your plan</source>
        <translation>Aplikasi di komputer ini · memakai paket Anda</translation>
    </message>
    <message>
        <source>Apps use their own plans</source>
        <translation>Aplikasi memakai paketnya sendiri</translation>
    </message>
    <message>
        <source>Azure OpenAI</source>
        <translation>Azure OpenAI</translation>
    </message>
    <message>
        <source>BY PROVIDER</source>
        <translation>MENURUT PENYEDIA</translation>
    </message>
    <message>
        <source>Base URL</source>
        <translation>URL dasar</translation>
    </message>
    <message>
        <source>Bearer token</source>
        <translation>Token Bearer</translation>
    </message>
    <message>
        <source>Change it for one chat at the bottom of the chat</source>
        <translation>Ubah untuk satu obrolan di bagian bawah obrolan</translation>
    </message>
    <message>
        <source>Changes to your books</source>
        <translation>Perubahan pada pembukuan Anda</translation>
    </message>
    <message>
        <source>Chat models</source>
        <translation>Model obrolan</translation>
    </message>
    <message>
        <source>Check connection</source>
        <translation>Periksa koneksi</translation>
    </message>
    <message>
        <source>Check my tax codes</source>
        <translation>Periksa kode pajak saya</translation>
    </message>
    <message>
        <source>Check the base URL. It usually ends in /v1, and Kelvo adds the rest.</source>
        <translation>Periksa URL dasar. Biasanya diakhiri /v1, dan Kelvo menambahkan sisanya.</translation>
    </message>
    <message>
        <source>Check the key. If it’s right, the provider may want it sent another way: its docs say Bearer, x-api-key or a header name.</source>
        <translation>Periksa kuncinya. Jika sudah benar, penyedia mungkin ingin kunci dikirim dengan cara lain: dokumentasinya menyebut Bearer, x-api-key, atau nama header.</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>Memeriksa…</translation>
    </message>
    <message>
        <source>Choose a model at the bottom of the chat, or add one in Settings → AI agents.</source>
        <translation>Pilih model di bagian bawah obrolan, atau tambahkan di Pengaturan → Agen AI.</translation>
    </message>
    <message>
        <source>Choose a model for report analysis in Settings → AI agents.</source>
        <translation>Pilih model untuk analisis laporan di Pengaturan → Agen AI.</translation>
    </message>
    <message>
        <source>Choose what shows in the chat, and what each costs</source>
        <translation>Pilih yang tampil di obrolan, dan biaya masing-masing</translation>
    </message>
    <message>
        <source>Claude models, paid per use to Anthropic</source>
        <translation>Model Claude, dibayar sesuai pemakaian ke Anthropic</translation>
    </message>
    <message>
        <source>Claude · Anthropic format</source>
        <translation>Claude · format Anthropic</translation>
    </message>
    <message>
        <source>Compare with last period</source>
        <translation>Bandingkan dengan periode lalu</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Terhubung</translation>
    </message>
    <message numerus="yes">
        <source>Connected · %ld models found</source>
        <translation>
            <numerusform>Terhubung · %ld model ditemukan</numerusform>
        </translation>
    </message>
    <message>
        <source>Connected, but no list of models</source>
        <translation>Terhubung, tetapi tidak ada daftar model</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Lanjutkan</translation>
    </message>
    <message>
        <source>Copy these from the provider’s documentation</source>
        <translation>Salin ini dari dokumentasi penyedia</translation>
    </message>
    <message>
        <source>Costs are counted by Kelvo from what each provider reports for every message. Your provider’s bill is the final word.</source>
        <translation>Kelvo menghitung biaya dari laporan setiap penyedia untuk tiap pesan. Tagihan penyedia Anda tetap yang menentukan.</translation>
    </message>
    <message>
        <source>Costs can’t be counted</source>
        <translation>Biaya tidak bisa dihitung</translation>
    </message>
    <message>
        <source>Couldn’t connect</source>
        <translation>Tidak dapat terhubung</translation>
    </message>
    <message>
        <source>Couldn’t save the analysis</source>
        <translation>Tidak dapat menyimpan analisis</translation>
    </message>
    <message>
        <source>Couldn’t start %@: %@</source>
        <translation>Tidak dapat memulai %@: %@</translation>
    </message>
    <message>
        <source>Create one at aistudio.google.com → Get API key.</source>
        <translation>Buat di aistudio.google.com → Get API key.</translation>
    </message>
    <message>
        <source>Create one at console.anthropic.com → API keys.</source>
        <translation>Buat di console.anthropic.com → API keys.</translation>
    </message>
    <message>
        <source>Create one at console.groq.com → API keys.</source>
        <translation>Buat di console.groq.com → API keys.</translation>
    </message>
    <message>
        <source>Create one at console.mistral.ai → API keys.</source>
        <translation>Buat di console.mistral.ai → API keys.</translation>
    </message>
    <message>
        <source>Create one at openrouter.ai → Keys.</source>
        <translation>Buat di openrouter.ai → Keys.</translation>
    </message>
    <message>
        <source>Create one at platform.deepseek.com → API keys.</source>
        <translation>Buat di platform.deepseek.com → API keys.</translation>
    </message>
    <message>
        <source>Create one at platform.openai.com → API keys.</source>
        <translation>Buat di platform.openai.com → API keys.</translation>
    </message>
    <message>
        <source>Create one at together.ai → Settings → API keys.</source>
        <translation>Buat di together.ai → Settings → API keys.</translation>
    </message>
    <message>
        <source>Custom header</source>
        <translation>Header khusus</translation>
    </message>
    <message>
        <source>DeepSeek</source>
        <translation>DeepSeek</translation>
    </message>
    <message>
        <source>DeepSeek · OpenAI format</source>
        <translation>DeepSeek · format OpenAI</translation>
    </message>
    <message>
        <source>Draft a bill from a receipt</source>
        <translation>Buat draf tagihan pembelian dari struk</translation>
    </message>
    <message>
        <source>Draft a payment reminder</source>
        <translation>Buat draf pengingat pembayaran</translation>
    </message>
    <message>
        <source>Draft an entry for a bill I paid</source>
        <translation>Buat draf entri untuk tagihan pembelian yang sudah saya bayar</translation>
    </message>
    <message>
        <source>Explain this month’s profit</source>
        <translation>Jelaskan laba bulan ini</translation>
    </message>
    <message>
        <source>Explain this report</source>
        <translation>Jelaskan laporan ini</translation>
    </message>
    <message>
        <source>Explain what changed this month</source>
        <translation>Jelaskan apa yang berubah bulan ini</translation>
    </message>
    <message>
        <source>Explains reports and finds what changed</source>
        <translation>Menjelaskan laporan dan menemukan yang berubah</translation>
    </message>
    <message>
        <source>Extra headers</source>
        <translation>Header tambahan</translation>
    </message>
    <message>
        <source>Extra in the address</source>
        <translation>Tambahan di alamat</translation>
    </message>
    <message>
        <source>Fast open models</source>
        <translation>Model terbuka yang cepat</translation>
    </message>
    <message>
        <source>Find a model</source>
        <translation>Cari model</translation>
    </message>
    <message>
        <source>Find payments without an entry</source>
        <translation>Cari pembayaran tanpa entri</translation>
    </message>
    <message>
        <source>Find uncategorised or odd entries</source>
        <translation>Cari entri tanpa kategori atau yang janggal</translation>
    </message>
    <message>
        <source>For providers that want something after the address, like Azure’s api-version.</source>
        <translation>Untuk penyedia yang meminta sesuatu setelah alamat, seperti api-version milik Azure.</translation>
    </message>
    <message numerus="yes">
        <source>Found %ld models at %@.</source>
        <translation>
            <numerusform>Ditemukan %ld model di %@.</numerusform>
        </translation>
    </message>
    <message>
        <source>Free</source>
        <translation>Gratis</translation>
    </message>
    <message>
        <source>From the provider’s own settings or dashboard.</source>
        <translation>Dari pengaturan atau dasbor penyedia itu sendiri.</translation>
    </message>
    <message>
        <source>GPT models, paid per use to OpenAI</source>
        <translation>Model GPT, dibayar sesuai pemakaian ke OpenAI</translation>
    </message>
    <message>
        <source>GPT · OpenAI format</source>
        <translation>GPT · format OpenAI</translation>
    </message>
    <message>
        <source>Gemini · OpenAI format</source>
        <translation>Gemini · format OpenAI</translation>
    </message>
    <message>
        <source>Give it a name to continue.</source>
        <translation>Beri nama untuk melanjutkan.</translation>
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
        <translation>Nama header</translation>
    </message>
    <message>
        <source>Help me reconcile this account</source>
        <translation>Bantu saya merekonsiliasi akun ini</translation>
    </message>
    <message>
        <source>How did we do this month?</source>
        <translation>Bagaimana hasil kita bulan ini?</translation>
    </message>
    <message>
        <source>How long does my cash last?</source>
        <translation>Berapa lama kas saya cukup?</translation>
    </message>
    <message>
        <source>How much should I set aside for tax?</source>
        <translation>Berapa yang perlu saya sisihkan untuk pajak?</translation>
    </message>
    <message>
        <source>How much tax should I set aside?</source>
        <translation>Berapa pajak yang perlu saya sisihkan?</translation>
    </message>
    <message>
        <source>How to install</source>
        <translation>Cara memasang</translation>
    </message>
    <message>
        <source>INPUT / 1M</source>
        <translation>INPUT / 1 JT</translation>
    </message>
    <message>
        <source>Import a bank statement</source>
        <translation>Impor rekening koran</translation>
    </message>
    <message>
        <source>In the Azure portal: your resource → Keys and Endpoint. Put your resource name in the address.</source>
        <translation>Di portal Azure: resource Anda → Keys and Endpoint. Masukkan nama resource Anda ke alamat.</translation>
    </message>
    <message>
        <source>It can answer questions, but can’t read or change your books. Try another model in the next step.</source>
        <translation>Model ini bisa menjawab pertanyaan, tetapi tidak bisa membaca atau mengubah pembukuan Anda. Coba model lain di langkah berikutnya.</translation>
    </message>
    <message>
        <source>Its key is deleted from this computer’s keyring. Chats you had with it stay.</source>
        <translation>Kuncinya dihapus dari keyring komputer ini. Obrolan Anda dengannya tetap ada.</translation>
    </message>
    <message>
        <source>Kelvo adds /chat/completions and /models to it.</source>
        <translation>Kelvo menambahkan /chat/completions dan /models.</translation>
    </message>
    <message>
        <source>Kelvo adds /messages and /models to it.</source>
        <translation>Kelvo menambahkan /messages dan /models.</translation>
    </message>
    <message>
        <source>Kept in this computer’s keyring.</source>
        <translation>Disimpan di keyring komputer ini.</translation>
    </message>
    <message numerus="yes">
        <source>Key works · tools work · %ld models found</source>
        <translation>
            <numerusform>Kunci berfungsi · alat berfungsi · %ld model ditemukan</numerusform>
        </translation>
    </message>
    <message>
        <source>Key works, but the model can’t use tools</source>
        <translation>Kunci berfungsi, tetapi model tidak bisa memakai alat</translation>
    </message>
    <message>
        <source>Key ••••%@</source>
        <translation>Kunci ••••%@</translation>
    </message>
    <message>
        <source>LM Studio</source>
        <translation>LM Studio</translation>
    </message>
    <message>
        <source>Local model</source>
        <translation>Model lokal</translation>
    </message>
    <message>
        <source>MESSAGES</source>
        <translation>PESAN</translation>
    </message>
    <message>
        <source>MODEL</source>
        <translation>MODEL</translation>
    </message>
    <message>
        <source>Many companies, one key</source>
        <translation>Banyak perusahaan, satu kunci</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Pesan</translation>
    </message>
    <message>
        <source>Mistral</source>
        <translation>Mistral</translation>
    </message>
    <message>
        <source>Mistral · OpenAI format</source>
        <translation>Mistral · format OpenAI</translation>
    </message>
    <message>
        <source>Model for new chats</source>
        <translation>Model untuk obrolan baru</translation>
    </message>
    <message>
        <source>Model for report analysis</source>
        <translation>Model untuk analisis laporan</translation>
    </message>
    <message>
        <source>Model name, as the docs write it</source>
        <translation>Nama model, sesuai tulisan di dokumentasi</translation>
    </message>
    <message>
        <source>Models differ in what they can do. Larger ones follow accounting rules more carefully; small or cheap ones may misread a request or pick the wrong account. Whatever a model changes is marked and can be undone in Activity.</source>
        <translation>Kemampuan model berbeda-beda. Model yang lebih besar mengikuti aturan akuntansi dengan lebih cermat; model kecil atau murah bisa salah memahami permintaan atau memilih akun yang keliru. Apa pun yang diubah model diberi tanda dan bisa diurungkan di Aktivitas.</translation>
    </message>
    <message>
        <source>Monthly limit</source>
        <translation>Batas bulanan</translation>
    </message>
    <message>
        <source>Most providers copy OpenAI’s format: their docs say “OpenAI-compatible”.</source>
        <translation>Sebagian besar penyedia meniru format OpenAI: dokumentasinya menyebut “kompatibel OpenAI”.</translation>
    </message>
    <message>
        <source>Most used</source>
        <translation>Paling sering dipakai</translation>
    </message>
    <message>
        <source>No answer after %ld seconds</source>
        <translation>Tidak ada jawaban setelah %ld detik</translation>
    </message>
    <message>
        <source>No key saved</source>
        <translation>Belum ada kunci tersimpan</translation>
    </message>
    <message>
        <source>No price yet</source>
        <translation>Belum ada harga</translation>
    </message>
    <message>
        <source>Not found on this computer</source>
        <translation>Tidak ditemukan di komputer ini</translation>
    </message>
    <message>
        <source>Not offered</source>
        <translation>Tidak tersedia</translation>
    </message>
    <message>
        <source>Nothing answered at %@ (404)</source>
        <translation>Tidak ada yang menjawab di %@ (404)</translation>
    </message>
    <message>
        <source>Nothing leaves this computer. Local models are usually slower and less capable than the large online ones, so results can differ: check what they change.</source>
        <translation>Tidak ada yang keluar dari komputer ini. Model lokal biasanya lebih lambat dan kurang mampu dibanding model daring yang besar, jadi hasilnya bisa berbeda: periksa apa yang mereka ubah.</translation>
    </message>
    <message>
        <source>OUTPUT / 1M</source>
        <translation>OUTPUT / 1 JT</translation>
    </message>
    <message>
        <source>Ollama</source>
        <translation>Ollama</translation>
    </message>
    <message>
        <source>Ollama or LM Studio, running on this computer</source>
        <translation>Ollama atau LM Studio, berjalan di komputer ini</translation>
    </message>
    <message>
        <source>On this computer</source>
        <translation>Di komputer ini</translation>
    </message>
    <message>
        <source>On this computer · counts toward your ChatGPT plan</source>
        <translation>Di komputer ini · dihitung ke paket ChatGPT Anda</translation>
    </message>
    <message>
        <source>On this computer · free</source>
        <translation>Di komputer ini · gratis</translation>
    </message>
    <message>
        <source>On this computer · free, books never leave</source>
        <translation>Di komputer ini · gratis, pembukuan tak pernah keluar</translation>
    </message>
    <message>
        <source>One key for models from many companies</source>
        <translation>Satu kunci untuk model dari banyak perusahaan</translation>
    </message>
    <message>
        <source>Open models</source>
        <translation>Model terbuka</translation>
    </message>
    <message>
        <source>OpenAI</source>
        <translation>OpenAI</translation>
    </message>
    <message>
        <source>OpenAI format</source>
        <translation>Format OpenAI</translation>
    </message>
    <message>
        <source>OpenAI-compatible</source>
        <translation>Kompatibel OpenAI</translation>
    </message>
    <message>
        <source>OpenRouter</source>
        <translation>OpenRouter</translation>
    </message>
    <message>
        <source>Other provider</source>
        <translation>Penyedia lain</translation>
    </message>
    <message>
        <source>Paid per use to %@</source>
        <translation>Dibayar sesuai pemakaian ke %@</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Tempel</translation>
    </message>
    <message>
        <source>Paste the key</source>
        <translation>Tempel kuncinya</translation>
    </message>
    <message>
        <source>Paste the key to continue.</source>
        <translation>Tempel kunci untuk melanjutkan.</translation>
    </message>
    <message>
        <source>Pick a provider to continue.</source>
        <translation>Pilih penyedia untuk melanjutkan.</translation>
    </message>
    <message>
        <source>Prices are in US dollars per million tokens, from the provider’s price page. Leave them empty if you don’t know: the chat still works, it just can’t count the cost.</source>
        <translation>Harga dalam dolar AS per sejuta token, dari halaman harga penyedia. Kosongkan jika Anda tidak tahu: obrolan tetap berjalan, hanya biayanya tidak bisa dihitung.</translation>
    </message>
    <message>
        <source>Private</source>
        <translation>Pribadi</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Siap</translation>
    </message>
    <message>
        <source>Recommended</source>
        <translation>Disarankan</translation>
    </message>
    <message>
        <source>Reset to %@’s</source>
        <translation>Kembalikan ke milik %@</translation>
    </message>
    <message>
        <source>Runs on this computer. Free, and your books never leave.</source>
        <translation>Berjalan di komputer ini. Gratis, dan pembukuan Anda tidak pernah keluar.</translation>
    </message>
    <message>
        <source>Saved · ••••%@ (paste to replace)</source>
        <translation>Tersimpan · ••••%@ (tempel untuk mengganti)</translation>
    </message>
    <message>
        <source>Send the key as</source>
        <translation>Kirim kunci sebagai</translation>
    </message>
    <message>
        <source>Set up</source>
        <translation>Siapkan</translation>
    </message>
    <message>
        <source>Signed in on this computer · Opus, Sonnet, Haiku · counts toward your Claude plan</source>
        <translation>Sudah masuk di komputer ini · Opus, Sonnet, Haiku · dihitung ke paket Claude Anda</translation>
    </message>
    <message>
        <source>Spent with API keys</source>
        <translation>Dibelanjakan dengan kunci API</translation>
    </message>
    <message>
        <source>Split an invoice into payments</source>
        <translation>Bagi faktur menjadi beberapa pembayaran</translation>
    </message>
    <message>
        <source>Start from a provider you know, or any other. Every field stays editable.</source>
        <translation>Mulai dari penyedia yang Anda kenal, atau yang lain. Semua kolom tetap bisa disunting.</translation>
    </message>
    <message>
        <source>Stress-test my scenario: what could break it?</source>
        <translation>Uji ketahanan skenario saya: apa yang bisa menggagalkannya?</translation>
    </message>
    <message>
        <source>Suggest 3 goals for my business</source>
        <translation>Sarankan 3 target untuk usaha saya</translation>
    </message>
    <message>
        <source>Suggest budgets from my spending</source>
        <translation>Sarankan anggaran dari pengeluaran saya</translation>
    </message>
    <message>
        <source>Summarise this month’s spending</source>
        <translation>Ringkas pengeluaran bulan ini</translation>
    </message>
    <message>
        <source>Switch to %@</source>
        <translation>Beralih ke %@</translation>
    </message>
    <message>
        <source>THIS MONTH</source>
        <translation>BULAN INI</translation>
    </message>
    <message>
        <source>TOOLS</source>
        <translation>ALAT</translation>
    </message>
    <message>
        <source>That draft is no longer waiting.</source>
        <translation>Draf itu sudah tidak menunggu lagi.</translation>
    </message>
    <message>
        <source>The %@ limit can’t be counted</source>
        <translation>Batas %@ tidak bisa dihitung</translation>
    </message>
    <message>
        <source>The chat stops and asks before this key goes over. Empty means no limit.</source>
        <translation>Obrolan berhenti dan bertanya sebelum kunci ini melewati batas. Kosong berarti tanpa batas.</translation>
    </message>
    <message>
        <source>The key for %@ is missing. Add it again in Settings → AI agents.</source>
        <translation>Kunci untuk %@ tidak ada. Tambahkan lagi di Pengaturan → Agen AI.</translation>
    </message>
    <message>
        <source>The key goes in this header, as it is.</source>
        <translation>Kunci dimasukkan ke header ini apa adanya.</translation>
    </message>
    <message>
        <source>The key was refused (401)</source>
        <translation>Kunci ditolak (401)</translation>
    </message>
    <message>
        <source>The reply wasn’t in the format chosen</source>
        <translation>Balasan tidak dalam format yang dipilih</translation>
    </message>
    <message>
        <source>The service is slow or down. Try again later; nothing was saved.</source>
        <translation>Layanan lambat atau sedang mati. Coba lagi nanti; tidak ada yang disimpan.</translation>
    </message>
    <message>
        <source>This provider doesn’t publish its models. Add them by name in the next step, as its docs write them.</source>
        <translation>Penyedia ini tidak memublikasikan modelnya. Tambahkan berdasarkan nama di langkah berikutnya, sesuai tulisan di dokumentasinya.</translation>
    </message>
    <message>
        <source>This provider doesn’t publish its models. Add them by name, as its docs write them.</source>
        <translation>Penyedia ini tidak memublikasikan modelnya. Tambahkan berdasarkan nama, sesuai tulisan di dokumentasinya.</translation>
    </message>
    <message>
        <source>This provider may use the other format.</source>
        <translation>Penyedia ini mungkin memakai format yang lain.</translation>
    </message>
    <message>
        <source>Together</source>
        <translation>Together</translation>
    </message>
    <message>
        <source>Tools: whether the model can use Kelvo’s tools, from one tiny test call. A model without tools can still answer questions, but can’t read or change your books.</source>
        <translation>Alat: apakah model bisa memakai alat Kelvo, dari satu panggilan uji yang kecil. Model tanpa alat tetap bisa menjawab pertanyaan, tetapi tidak bisa membaca atau mengubah pembukuan Anda.</translation>
    </message>
    <message>
        <source>Try %@</source>
        <translation>Coba %@</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Coba lagi</translation>
    </message>
    <message>
        <source>Usage</source>
        <translation>Pemakaian</translation>
    </message>
    <message>
        <source>Usage this month</source>
        <translation>Pemakaian bulan ini</translation>
    </message>
    <message>
        <source>Use an AI app already signed in on this computer, or your own API key. You can switch any time from the chat.</source>
        <translation>Gunakan aplikasi AI yang sudah masuk di komputer ini, atau kunci API Anda sendiri. Anda bisa beralih kapan saja dari obrolan.</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Nilai</translation>
    </message>
    <message>
        <source>What do I have to pay this week?</source>
        <translation>Apa yang harus saya bayar minggu ini?</translation>
    </message>
    <message>
        <source>What drives recurring revenue?</source>
        <translation>Apa pendorong pendapatan berulang?</translation>
    </message>
    <message>
        <source>What should I look at?</source>
        <translation>Apa yang perlu saya perhatikan?</translation>
    </message>
    <message>
        <source>What’s due next?</source>
        <translation>Apa yang jatuh tempo berikutnya?</translation>
    </message>
    <message>
        <source>What’s overdue?</source>
        <translation>Apa yang sudah terlambat?</translation>
    </message>
    <message>
        <source>Which goal is most at risk?</source>
        <translation>Target mana yang paling berisiko?</translation>
    </message>
    <message>
        <source>Which invoices are overdue?</source>
        <translation>Faktur mana yang sudah terlambat?</translation>
    </message>
    <message>
        <source>Which vendors cost the most?</source>
        <translation>Vendor mana yang paling mahal?</translation>
    </message>
    <message>
        <source>Who should I chase first?</source>
        <translation>Siapa yang perlu saya tagih lebih dulu?</translation>
    </message>
    <message>
        <source>Why did costs move?</source>
        <translation>Mengapa biaya berubah?</translation>
    </message>
    <message>
        <source>With an API key, what the chat reads from your books goes to that provider, as with any AI app. Keys stay in this computer’s keyring: never in the books file, never in backups, never shown to agents. Hidden accounts stay hidden.</source>
        <translation>Dengan kunci API, apa yang dibaca obrolan dari pembukuan Anda dikirim ke penyedia itu, seperti aplikasi AI mana pun. Kunci tetap di keyring komputer ini: tidak pernah di berkas pembukuan, tidak di cadangan, dan tidak pernah ditunjukkan ke agen. Akun tersembunyi tetap tersembunyi.</translation>
    </message>
    <message>
        <source>Write a progress note on my goals</source>
        <translation>Tulis catatan kemajuan untuk target saya</translation>
    </message>
    <message>
        <source>X-Api-Key</source>
        <translation>X-Api-Key</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ya</translation>
    </message>
    <message>
        <source>Your ChatGPT plan</source>
        <translation>Paket ChatGPT Anda</translation>
    </message>
    <message>
        <source>Your Claude plan</source>
        <translation>Paket Claude Anda</translation>
    </message>
    <message>
        <source>Your company’s Azure</source>
        <translation>Azure milik perusahaan Anda</translation>
    </message>
    <message>
        <source>Your plan</source>
        <translation>Paket Anda</translation>
    </message>
    <message>
        <source>e.g. the provider’s name</source>
        <translation>mis. nama penyedia</translation>
    </message>
    <message>
        <source>https://api.example.com/v1</source>
        <translation>https://api.example.com/v1</translation>
    </message>
    <message numerus="yes">
        <source>in %ld chats</source>
        <translation>
            <numerusform>dalam %ld obrolan</numerusform>
        </translation>
    </message>
    <message>
        <source>not found</source>
        <translation>tidak ditemukan</translation>
    </message>
    <message>
        <source>only if the docs say so</source>
        <translation>hanya jika dokumentasinya menyebutkan</translation>
    </message>
    <message>
        <source>the keyring did not answer</source>
        <translation>keyring tidak menjawab</translation>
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
        <translation>Kelvo hanya menyimpan kunci API di keyring komputer ini, dan tidak ada keyring yang bisa menyimpan kunci ini. Jalankan Secret Service seperti GNOME Keyring atau KWallet, lalu simpan kuncinya lagi.</translation>
    </message>
    <message>
        <source>%@ (copy)</source>
        <translation>%@ (salinan)</translation>
    </message>
    <message>
        <source>%@ of %ld</source>
        <translation>%@ dari %ld</translation>
    </message>
    <message>
        <source>%@ · since %@</source>
        <translation>%@ · sejak %@</translation>
    </message>
    <message>
        <source>%ld active</source>
        <translation>%ld aktif</translation>
    </message>
    <message numerus="yes">
        <source>%ld bills, entered (post to the books)</source>
        <translation>
            <numerusform>%ld tagihan pembelian, dicatat (masuk pembukuan)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld d ago</source>
        <translation>
            <numerusform>%ld h lalu</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld dates</source>
        <translation>
            <numerusform>%ld tanggal</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld days to pay</source>
        <translation>
            <numerusform>%ld hari untuk membayar</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld draft bills</source>
        <translation>
            <numerusform>%ld draf tagihan pembelian</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld draft entries</source>
        <translation>
            <numerusform>%ld draf jurnal</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld draft entries to confirm</source>
        <translation>
            <numerusform>%ld draf jurnal untuk dikonfirmasi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld draft invoices</source>
        <translation>
            <numerusform>%ld draf faktur</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld drafts it made are waiting for you. They aren’t in the books until you confirm them.</source>
        <translation>
            <numerusform>%ld draf yang dibuatnya menunggu Anda. Draf belum masuk pembukuan sampai Anda mengonfirmasinya.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld drafts to confirm</source>
        <translation>
            <numerusform>%ld draf untuk dikonfirmasi</numerusform>
        </translation>
    </message>
    <message>
        <source>%ld due</source>
        <translation>%ld jatuh tempo</translation>
    </message>
    <message>
        <source>%ld ended</source>
        <translation>%ld berakhir</translation>
    </message>
    <message numerus="yes">
        <source>%ld entries recorded</source>
        <translation>
            <numerusform>%ld jurnal dicatat</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld entries, recorded</source>
        <translation>
            <numerusform>%ld jurnal, dicatat</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld invoices, issued (post to the books)</source>
        <translation>
            <numerusform>%ld faktur, diterbitkan (masuk pembukuan)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld items</source>
        <translation>
            <numerusform>%ld item</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld items post now, as they are set to record them.</source>
        <translation>
            <numerusform>%ld item dibukukan sekarang, karena diatur untuk langsung dicatat.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld left</source>
        <translation>
            <numerusform>%ld tersisa</numerusform>
        </translation>
    </message>
    <message>
        <source>%ld of %ld</source>
        <translation>%ld dari %ld</translation>
    </message>
    <message>
        <source>%ld of %ld made · %ld left · %@ to come</source>
        <translation>%ld dari %ld dibuat · %ld tersisa · %@ akan datang</translation>
    </message>
    <message>
        <source>%ld paused</source>
        <translation>%ld dijeda</translation>
    </message>
    <message>
        <source>%ld to make · up to today</source>
        <translation>%ld untuk dibuat · sampai hari ini</translation>
    </message>
    <message>
        <source>1 bill entered</source>
        <translation>1 tagihan pembelian dicatat</translation>
    </message>
    <message>
        <source>1 draft entry to confirm in Transactions</source>
        <translation>1 draf jurnal untuk dikonfirmasi di Transaksi</translation>
    </message>
    <message>
        <source>1 draft invoice or bill</source>
        <translation>1 draf faktur atau tagihan pembelian</translation>
    </message>
    <message>
        <source>1 entry recorded now</source>
        <translation>1 jurnal dicatat sekarang</translation>
    </message>
    <message>
        <source>1 invoice issued</source>
        <translation>1 faktur diterbitkan</translation>
    </message>
    <message>
        <source>A reminder makes nothing.</source>
        <translation>Pengingat tidak membuat apa pun.</translation>
    </message>
    <message>
        <source>A supplier’s bill on each date, due on its terms, so it shows in what you owe.</source>
        <translation>Tagihan pembelian dari pemasok di setiap tanggal, jatuh tempo sesuai syaratnya, sehingga tampil dalam utang Anda.</translation>
    </message>
    <message>
        <source>A transfer between your own accounts: no money comes in or goes out, so it’s in neither monthly total. Planner still moves it between the two balances.</source>
        <translation>Transfer antar rekening Anda sendiri: tidak ada uang masuk atau keluar, jadi tidak masuk total bulanan mana pun. Perencana tetap memindahkannya di antara dua saldo.</translation>
    </message>
    <message>
        <source>Active [tab]</source>
        <translation>Aktif</translation>
    </message>
    <message>
        <source>Add %@ to save.</source>
        <translation>Tambahkan %@ untuk menyimpan.</translation>
    </message>
    <message>
        <source>Add rent, payroll, subscriptions or retainers. They fill your calendar and create drafts when due.</source>
        <translation>Tambahkan sewa, gaji, langganan, atau retainer. Semuanya mengisi kalender dan membuat draf saat jatuh tempo.</translation>
    </message>
    <message>
        <source>After</source>
        <translation>Setelah</translation>
    </message>
    <message numerus="yes">
        <source>After %ld times</source>
        <translation>
            <numerusform>Setelah %ld kali</numerusform>
        </translation>
    </message>
    <message>
        <source>All [recurring tab]</source>
        <translation>Semua</translation>
    </message>
    <message>
        <source>All in Bills</source>
        <translation>Semua di Tagihan pembelian</translation>
    </message>
    <message>
        <source>All in Invoices</source>
        <translation>Semua di Faktur</translation>
    </message>
    <message>
        <source>All in Transactions</source>
        <translation>Semua di Transaksi</translation>
    </message>
    <message>
        <source>All kinds</source>
        <translation>Semua jenis</translation>
    </message>
    <message>
        <source>An item ends on its end date, after its last time, or when you end it now. It keeps its history here.</source>
        <translation>Item berakhir pada tanggal akhirnya, setelah kali terakhirnya, atau saat Anda mengakhirinya sekarang. Riwayatnya tetap di sini.</translation>
    </message>
    <message>
        <source>Another change reached “%@” after this editor opened, from an agent, an undo or another program. Saving replaces it with what you typed here.</source>
        <translation>Perubahan lain masuk ke “%@” setelah editor ini dibuka, dari agen, pembatalan, atau program lain. Menyimpan menggantinya dengan yang Anda ketik di sini.</translation>
    </message>
    <message>
        <source>Arrives as</source>
        <translation>Tiba sebagai</translation>
    </message>
    <message>
        <source>Bills a customer on each date from these lines. Invoices already made stay as they are.</source>
        <translation>Menagih pelanggan di setiap tanggal dari baris ini. Faktur yang sudah dibuat tetap seperti semula.</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Ubah</translation>
    </message>
    <message>
        <source>Changes apply from the next run, %@.</source>
        <translation>Perubahan berlaku mulai jalannya berikutnya, %@.</translation>
    </message>
    <message>
        <source>Changes apply from the next run.</source>
        <translation>Perubahan berlaku mulai jalannya berikutnya.</translation>
    </message>
    <message>
        <source>Choose account · e.g. 1010 · Bank</source>
        <translation>Pilih akun · mis. 1010 · Bank</translation>
    </message>
    <message>
        <source>Choose account · e.g. 6200 · Rent</source>
        <translation>Pilih akun · mis. 6200 · Sewa</translation>
    </message>
    <message>
        <source>Choose customer</source>
        <translation>Pilih pelanggan</translation>
    </message>
    <message>
        <source>Choose supplier</source>
        <translation>Pilih pemasok</translation>
    </message>
    <message>
        <source>Clear filter</source>
        <translation>Hapus filter</translation>
    </message>
    <message>
        <source>Couldn’t create it</source>
        <translation>Tidak dapat membuatnya</translation>
    </message>
    <message>
        <source>Couldn’t end it</source>
        <translation>Tidak dapat mengakhirinya</translation>
    </message>
    <message>
        <source>Couldn’t skip it</source>
        <translation>Tidak dapat melewatinya</translation>
    </message>
    <message>
        <source>Couldn’t update</source>
        <translation>Tidak dapat memperbarui</translation>
    </message>
    <message>
        <source>Create %ld</source>
        <translation>Buat %ld</translation>
    </message>
    <message>
        <source>Create %ld due from %ld items</source>
        <translation>Buat %ld jatuh tempo dari %ld item</translation>
    </message>
    <message>
        <source>Create %ld due…</source>
        <translation>Buat %ld jatuh tempo…</translation>
    </message>
    <message>
        <source>Create a draft</source>
        <translation>Buat draf</translation>
    </message>
    <message>
        <source>Create now</source>
        <translation>Buat sekarang</translation>
    </message>
    <message>
        <source>Delete “%@”?</source>
        <translation>Hapus “%@”?</translation>
    </message>
    <message>
        <source>Draft to check</source>
        <translation>Draf untuk diperiksa</translation>
    </message>
    <message>
        <source>Drafts don’t touch the books until you confirm them.</source>
        <translation>Draf tidak memengaruhi pembukuan sampai Anda mengonfirmasinya.</translation>
    </message>
    <message>
        <source>Drafts in Transactions</source>
        <translation>Draf di Transaksi</translation>
    </message>
    <message>
        <source>Due [recurring]</source>
        <translation>Jatuh tempo</translation>
    </message>
    <message>
        <source>Due now [recurring]</source>
        <translation>Jatuh tempo sekarang</translation>
    </message>
    <message>
        <source>Due on receipt</source>
        <translation>Bayar saat diterima</translation>
    </message>
    <message>
        <source>Each bill (%@)</source>
        <translation>Setiap tagihan pembelian (%@)</translation>
    </message>
    <message>
        <source>Each invoice (%@)</source>
        <translation>Setiap faktur (%@)</translation>
    </message>
    <message>
        <source>Each one is made at the rate in your books on its date; this is the fallback.</source>
        <translation>Masing-masing dibuat dengan kurs di pembukuan pada tanggalnya; ini cadangannya.</translation>
    </message>
    <message>
        <source>Each run</source>
        <translation>Setiap jalan</translation>
    </message>
    <message>
        <source>Each run %@</source>
        <translation>Setiap jalan %@</translation>
    </message>
    <message>
        <source>Each run %@ ≈ %@</source>
        <translation>Setiap jalan %@ ≈ %@</translation>
    </message>
    <message>
        <source>Each run waits as a draft with the last amount; the forecast uses the average of the last three.</source>
        <translation>Setiap jalan menunggu sebagai draf dengan jumlah terakhir; prakiraan memakai rata-rata tiga terakhir.</translation>
    </message>
    <message>
        <source>Edit “%@”</source>
        <translation>Ubah “%@”</translation>
    </message>
    <message>
        <source>Edit…</source>
        <translation>Sunting…</translation>
    </message>
    <message>
        <source>End now</source>
        <translation>Akhiri sekarang</translation>
    </message>
    <message>
        <source>End now…</source>
        <translation>Akhiri sekarang…</translation>
    </message>
    <message>
        <source>End “%@” now?</source>
        <translation>Akhiri “%@” sekarang?</translation>
    </message>
    <message>
        <source>Ended</source>
        <translation>Berakhir</translation>
    </message>
    <message>
        <source>Ended %@</source>
        <translation>Berakhir %@</translation>
    </message>
    <message>
        <source>Ended [tab]</source>
        <translation>Berakhir</translation>
    </message>
    <message>
        <source>Ended after its last time. It makes nothing more and is in no total. Extend it to start again from the next date.</source>
        <translation>Berakhir setelah kali terakhirnya. Tidak membuat apa pun lagi dan tidak masuk total mana pun. Perpanjang untuk memulai lagi dari tanggal berikutnya.</translation>
    </message>
    <message>
        <source>Ended on its end date, %@. It makes nothing more and is in no total. Extend it to start again from the next date.</source>
        <translation>Berakhir pada tanggal akhirnya, %@. Tidak membuat apa pun lagi dan tidak masuk total mana pun. Perpanjang untuk memulai lagi dari tanggal berikutnya.</translation>
    </message>
    <message>
        <source>Ends</source>
        <translation>Berakhir</translation>
    </message>
    <message>
        <source>Enter it</source>
        <translation>Catat</translation>
    </message>
    <message>
        <source>Entries · money out</source>
        <translation>Jurnal · uang keluar</translation>
    </message>
    <message>
        <source>Entry</source>
        <translation>Jurnal</translation>
    </message>
    <message numerus="yes">
        <source>Every %ld months on the %@</source>
        <translation>
            <numerusform>Setiap %ld bulan pada tanggal %@</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Every %ld weeks on %@</source>
        <translation>
            <numerusform>Setiap %ld minggu pada %@</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Every %ld weeks, %@</source>
        <translation>
            <numerusform>Setiap %ld minggu, %@</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Every %ld years on %@</source>
        <translation>
            <numerusform>Setiap %ld tahun pada %@</numerusform>
        </translation>
    </message>
    <message>
        <source>Every item is paused or has ended.</source>
        <translation>Semua item dijeda atau sudah berakhir.</translation>
    </message>
    <message>
        <source>Everything due up to today, %@. Untick what you don’t want now: it stays due.</source>
        <translation>Semua yang jatuh tempo sampai hari ini, %@. Hilangkan centang yang tidak Anda inginkan sekarang: tetap jatuh tempo.</translation>
    </message>
    <message>
        <source>Extend…</source>
        <translation>Perpanjang…</translation>
    </message>
    <message>
        <source>For (debit)</source>
        <translation>Untuk (debit)</translation>
    </message>
    <message>
        <source>Friday before</source>
        <translation>Jumat sebelumnya</translation>
    </message>
    <message>
        <source>From Bills: costs recorded as entries rather than bills, such as payroll, cleaning and software paid by card.</source>
        <translation>Dari Tagihan pembelian: biaya yang dicatat sebagai jurnal alih-alih tagihan pembelian, seperti gaji, kebersihan, dan perangkat lunak yang dibayar dengan kartu.</translation>
    </message>
    <message>
        <source>If it falls on a weekend</source>
        <translation>Jika jatuh pada akhir pekan</translation>
    </message>
    <message>
        <source>If resumed</source>
        <translation>Jika dilanjutkan</translation>
    </message>
    <message>
        <source>In / mo</source>
        <translation>Masuk / bln</translation>
    </message>
    <message>
        <source>Issue it</source>
        <translation>Terbitkan</translation>
    </message>
    <message>
        <source>It stops today. What it already made stays in the books. You can extend it later from the Ended tab.</source>
        <translation>Berhenti hari ini. Yang sudah dibuatnya tetap di pembukuan. Anda dapat memperpanjangnya nanti dari tab Berakhir.</translation>
    </message>
    <message>
        <source>Its future dates leave the calendar and forecast.</source>
        <translation>Tanggal mendatangnya keluar dari kalender dan prakiraan.</translation>
    </message>
    <message>
        <source>Its future dates leave the calendar and forecast. What it made stays in the books, but loses its link to this item. End now keeps the item and its history.</source>
        <translation>Tanggal mendatangnya keluar dari kalender dan prakiraan. Yang sudah dibuatnya tetap di pembukuan, tetapi kehilangan tautannya ke item ini. Akhiri sekarang menyimpan item dan riwayatnya.</translation>
    </message>
    <message>
        <source>Keep the date</source>
        <translation>Pertahankan tanggal</translation>
    </message>
    <message>
        <source>Made %ld, last %@</source>
        <translation>Dibuat %ld, terakhir %@</translation>
    </message>
    <message>
        <source>Made %ld: %@.</source>
        <translation>Dibuat %ld: %@.</translation>
    </message>
    <message>
        <source>Makes an entry, an invoice or a bill on each date. Nothing is made until the first date.</source>
        <translation>Membuat jurnal, faktur, atau tagihan pembelian di setiap tanggal. Tidak ada yang dibuat sebelum tanggal pertama.</translation>
    </message>
    <message>
        <source>Monday after</source>
        <translation>Senin sesudahnya</translation>
    </message>
    <message>
        <source>Money in / month</source>
        <translation>Uang masuk / bulan</translation>
    </message>
    <message>
        <source>Money out / month</source>
        <translation>Uang keluar / bulan</translation>
    </message>
    <message>
        <source>Money out · next 7 days</source>
        <translation>Uang keluar · 7 hari ke depan</translation>
    </message>
    <message>
        <source>Monthly on the %@</source>
        <translation>Bulanan pada tanggal %@</translation>
    </message>
    <message>
        <source>Moving it moves the runs after it.</source>
        <translation>Memindahkannya memindahkan jalan-jalan sesudahnya.</translation>
    </message>
    <message>
        <source>Needed to save</source>
        <translation>Diperlukan untuk menyimpan</translation>
    </message>
    <message>
        <source>Net / mo</source>
        <translation>Bersih / bln</translation>
    </message>
    <message>
        <source>Net / month</source>
        <translation>Bersih / bulan</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Tidak pernah</translation>
    </message>
    <message>
        <source>New recurring</source>
        <translation>Berulang baru</translation>
    </message>
    <message>
        <source>Next %@</source>
        <translation>Berikutnya %@</translation>
    </message>
    <message>
        <source>Next %@ won’t be made</source>
        <translation>Berikutnya %@ tidak akan dibuat</translation>
    </message>
    <message>
        <source>Next on</source>
        <translation>Berikutnya pada</translation>
    </message>
    <message>
        <source>Next runs</source>
        <translation>Jalan berikutnya</translation>
    </message>
    <message>
        <source>No recurring items</source>
        <translation>Tidak ada item berulang</translation>
    </message>
    <message>
        <source>None to come.</source>
        <translation>Tidak ada lagi.</translation>
    </message>
    <message>
        <source>Nothing active</source>
        <translation>Tidak ada yang aktif</translation>
    </message>
    <message>
        <source>Nothing ended</source>
        <translation>Tidak ada yang berakhir</translation>
    </message>
    <message>
        <source>Nothing is made for dates in closed periods.</source>
        <translation>Tidak ada yang dibuat untuk tanggal di periode yang ditutup.</translation>
    </message>
    <message>
        <source>Nothing made yet.</source>
        <translation>Belum ada yang dibuat.</translation>
    </message>
    <message>
        <source>Nothing made yet. The first will be on %@.</source>
        <translation>Belum ada yang dibuat. Yang pertama pada %@.</translation>
    </message>
    <message>
        <source>Nothing paused</source>
        <translation>Tidak ada yang dijeda</translation>
    </message>
    <message>
        <source>Nothing was made: every date is in a closed period.</source>
        <translation>Tidak ada yang dibuat: setiap tanggal berada di periode yang ditutup.</translation>
    </message>
    <message>
        <source>Numbered and posted on the date.</source>
        <translation>Diberi nomor dan dibukukan pada tanggalnya.</translation>
    </message>
    <message>
        <source>On %@</source>
        <translation>Pada %@</translation>
    </message>
    <message>
        <source>Only a reminder: nothing is made. You record it yourself when it’s paid.</source>
        <translation>Hanya pengingat: tidak ada yang dibuat. Anda mencatatnya sendiri saat dibayar.</translation>
    </message>
    <message>
        <source>Only a reminder; you record it yourself.</source>
        <translation>Hanya pengingat; Anda mencatatnya sendiri.</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>Opsional</translation>
    </message>
    <message>
        <source>Out / mo</source>
        <translation>Keluar / bln</translation>
    </message>
    <message>
        <source>Out · 7 d</source>
        <translation>Keluar · 7 h</translation>
    </message>
    <message>
        <source>Paid from (credit)</source>
        <translation>Dibayar dari (kredit)</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Jeda</translation>
    </message>
    <message>
        <source>Pause an item to stop it making anything for a while. It keeps its schedule and shows here until you resume it.</source>
        <translation>Jeda item agar tidak membuat apa pun untuk sementara. Jadwalnya tetap dan item tampil di sini sampai Anda melanjutkannya.</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Dijeda</translation>
    </message>
    <message>
        <source>Paused [tab]</source>
        <translation>Dijeda</translation>
    </message>
    <message>
        <source>Paused · nothing is made until you resume it</source>
        <translation>Dijeda · tidak ada yang dibuat sampai Anda melanjutkan</translation>
    </message>
    <message>
        <source>Paused: nothing is made while it’s paused, and it’s in no total. Resume picks up at the next date after today; the dates in between aren’t made.</source>
        <translation>Dijeda: tidak ada yang dibuat selama dijeda, dan tidak masuk total mana pun. Melanjutkan dimulai pada tanggal berikutnya setelah hari ini; tanggal di antaranya tidak dibuat.</translation>
    </message>
    <message>
        <source>Payment terms</source>
        <translation>Syarat pembayaran</translation>
    </message>
    <message>
        <source>Payroll, fees, transfers between your accounts. For a supplier’s cost, a bill keeps track of what you owe.</source>
        <translation>Gaji, biaya, transfer antar rekening Anda. Untuk biaya pemasok, tagihan pembelian mencatat apa yang Anda utang.</translation>
    </message>
    <message>
        <source>Posted</source>
        <translation>Dibukukan</translation>
    </message>
    <message>
        <source>Posted to what you owe on the date.</source>
        <translation>Dibukukan ke utang Anda pada tanggalnya.</translation>
    </message>
    <message>
        <source>Posts on the date without asking.</source>
        <translation>Dibukukan pada tanggalnya tanpa bertanya.</translation>
    </message>
    <message>
        <source>Ran</source>
        <translation>Berjalan</translation>
    </message>
    <message>
        <source>Reference or PO</source>
        <translation>Referensi atau PO</translation>
    </message>
    <message>
        <source>Reminder</source>
        <translation>Pengingat</translation>
    </message>
    <message>
        <source>Reminders</source>
        <translation>Pengingat</translation>
    </message>
    <message>
        <source>Reminders (nothing is made)</source>
        <translation>Pengingat (tidak ada yang dibuat)</translation>
    </message>
    <message>
        <source>Remove line</source>
        <translation>Hapus baris</translation>
    </message>
    <message>
        <source>Repeat %@</source>
        <translation>Ulangi %@</translation>
    </message>
    <message>
        <source>Repeated</source>
        <translation>Berulang</translation>
    </message>
    <message>
        <source>Repeating bill</source>
        <translation>Tagihan pembelian berulang</translation>
    </message>
    <message>
        <source>Repeating entry</source>
        <translation>Jurnal berulang</translation>
    </message>
    <message>
        <source>Repeating invoice</source>
        <translation>Faktur berulang</translation>
    </message>
    <message>
        <source>Repeating transfer</source>
        <translation>Transfer berulang</translation>
    </message>
    <message>
        <source>Repeats</source>
        <translation>Berulang</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Lanjutkan</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Jadwal</translation>
    </message>
    <message>
        <source>Search name, account or contact</source>
        <translation>Cari nama, akun, atau kontak</translation>
    </message>
    <message>
        <source>Show active items</source>
        <translation>Tampilkan item aktif</translation>
    </message>
    <message>
        <source>Show what it made</source>
        <translation>Tampilkan yang dibuatnya</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Lewati</translation>
    </message>
    <message>
        <source>Skip next</source>
        <translation>Lewati berikutnya</translation>
    </message>
    <message>
        <source>Started</source>
        <translation>Dimulai</translation>
    </message>
    <message>
        <source>Starts</source>
        <translation>Mulai</translation>
    </message>
    <message>
        <source>Starts tomorrow, so nothing is due at once.</source>
        <translation>Mulai besok, jadi tidak ada yang langsung jatuh tempo.</translation>
    </message>
    <message>
        <source>Supplier</source>
        <translation>Pemasok</translation>
    </message>
    <message>
        <source>The %ld entries it already made stay as they are.</source>
        <translation>%ld jurnal yang sudah dibuatnya tetap seperti semula.</translation>
    </message>
    <message>
        <source>The %ld it already made stay as they are.</source>
        <translation>%ld yang sudah dibuatnya tetap seperti semula.</translation>
    </message>
    <message>
        <source>The amount changes each time</source>
        <translation>Jumlahnya berubah setiap kali</translation>
    </message>
    <message>
        <source>The amount varies, so each one waits as a draft for you to check.</source>
        <translation>Jumlahnya berubah-ubah, jadi masing-masing menunggu sebagai draf untuk Anda periksa.</translation>
    </message>
    <message>
        <source>The entry it already made stays as it is.</source>
        <translation>Jurnal yang sudah dibuatnya tetap seperti semula.</translation>
    </message>
    <message>
        <source>The one it already made stays as it is.</source>
        <translation>Yang sudah dibuatnya tetap seperti semula.</translation>
    </message>
    <message>
        <source>The two accounts must be different to save.</source>
        <translation>Kedua akun harus berbeda untuk menyimpan.</translation>
    </message>
    <message>
        <source>Their account or reference</source>
        <translation>Nomor akun atau referensi mereka</translation>
    </message>
    <message>
        <source>Then %@, no end</source>
        <translation>Lalu %@, tanpa akhir</translation>
    </message>
    <message>
        <source>Transfers</source>
        <translation>Transfer</translation>
    </message>
    <message>
        <source>Try another name, account or kind.</source>
        <translation>Coba nama, akun, atau jenis lain.</translation>
    </message>
    <message>
        <source>Varies</source>
        <translation>Berubah-ubah</translation>
    </message>
    <message>
        <source>View calendar</source>
        <translation>Lihat kalender</translation>
    </message>
    <message>
        <source>Waits in Bills as a draft.</source>
        <translation>Menunggu di Tagihan pembelian sebagai draf.</translation>
    </message>
    <message>
        <source>Waits in Invoices as a draft.</source>
        <translation>Menunggu di Faktur sebagai draf.</translation>
    </message>
    <message>
        <source>Waits in Transactions for you to confirm.</source>
        <translation>Menunggu di Transaksi untuk Anda konfirmasi.</translation>
    </message>
    <message>
        <source>Weekly on %@</source>
        <translation>Mingguan pada %@</translation>
    </message>
    <message>
        <source>Weekly, %@</source>
        <translation>Mingguan, %@</translation>
    </message>
    <message>
        <source>What it makes</source>
        <translation>Yang dibuatnya</translation>
    </message>
    <message>
        <source>When it’s due</source>
        <translation>Saat jatuh tempo</translation>
    </message>
    <message>
        <source>Yearly on %@</source>
        <translation>Tahunan pada %@</translation>
    </message>
    <message>
        <source>a customer</source>
        <translation>pelanggan</translation>
    </message>
    <message>
        <source>a line with an account and a price</source>
        <translation>baris dengan akun dan harga</translation>
    </message>
    <message>
        <source>a name</source>
        <translation>nama</translation>
    </message>
    <message>
        <source>a supplier</source>
        <translation>pemasok</translation>
    </message>
    <message>
        <source>an amount</source>
        <translation>jumlah</translation>
    </message>
    <message>
        <source>and</source>
        <translation>dan</translation>
    </message>
    <message>
        <source>bill %@, draft</source>
        <translation>tagihan pembelian %@, draf</translation>
    </message>
    <message>
        <source>bill %@, entered</source>
        <translation>tagihan pembelian %@, dicatat</translation>
    </message>
    <message>
        <source>bill %@, entered (posts to the books)</source>
        <translation>tagihan pembelian %@, dicatat (masuk pembukuan)</translation>
    </message>
    <message>
        <source>bill, draft</source>
        <translation>tagihan pembelian, draf</translation>
    </message>
    <message>
        <source>bill, entered</source>
        <translation>tagihan pembelian, dicatat</translation>
    </message>
    <message>
        <source>day</source>
        <translation>hari</translation>
    </message>
    <message>
        <source>draft entry</source>
        <translation>draf jurnal</translation>
    </message>
    <message>
        <source>due %@</source>
        <translation>jatuh tempo %@</translation>
    </message>
    <message>
        <source>e.g. Office rent</source>
        <translation>mis. Sewa kantor</translation>
    </message>
    <message>
        <source>e.g. Retainer · Acme</source>
        <translation>mis. Retainer · Acme</translation>
    </message>
    <message>
        <source>ended</source>
        <translation>berakhir</translation>
    </message>
    <message>
        <source>from Recurring · %@</source>
        <translation>dari Berulang · %@</translation>
    </message>
    <message>
        <source>how many times</source>
        <translation>berapa kali</translation>
    </message>
    <message>
        <source>how often (1 to 366)</source>
        <translation>seberapa sering (1 sampai 366)</translation>
    </message>
    <message numerus="yes">
        <source>in %ld d</source>
        <translation>
            <numerusform>dalam %ld h</numerusform>
        </translation>
    </message>
    <message>
        <source>in no total</source>
        <translation>tidak masuk total</translation>
    </message>
    <message>
        <source>invoice %@, draft</source>
        <translation>faktur %@, draf</translation>
    </message>
    <message>
        <source>invoice %@, issued</source>
        <translation>faktur %@, diterbitkan</translation>
    </message>
    <message>
        <source>invoice %@, issued (posts to the books)</source>
        <translation>faktur %@, diterbitkan (masuk pembukuan)</translation>
    </message>
    <message>
        <source>invoice, draft</source>
        <translation>faktur, draf</translation>
    </message>
    <message>
        <source>invoice, issued</source>
        <translation>faktur, diterbitkan</translation>
    </message>
    <message>
        <source>last</source>
        <translation>terakhir</translation>
    </message>
    <message>
        <source>last amount</source>
        <translation>jumlah terakhir</translation>
    </message>
    <message>
        <source>last, %@ of %ld</source>
        <translation>terakhir, %@ dari %ld</translation>
    </message>
    <message>
        <source>made %ld</source>
        <translation>dibuat %ld</translation>
    </message>
    <message>
        <source>makes a bill and enters it</source>
        <translation>membuat tagihan pembelian dan mencatatnya</translation>
    </message>
    <message>
        <source>makes a draft bill for you</source>
        <translation>membuat draf tagihan pembelian untuk Anda</translation>
    </message>
    <message>
        <source>makes a draft invoice for you</source>
        <translation>membuat draf faktur untuk Anda</translation>
    </message>
    <message>
        <source>makes an invoice and issues it</source>
        <translation>membuat faktur dan menerbitkannya</translation>
    </message>
    <message>
        <source>mo</source>
        <translation>bln</translation>
    </message>
    <message>
        <source>month</source>
        <translation>bulan</translation>
    </message>
    <message>
        <source>months</source>
        <translation>bulan</translation>
    </message>
    <message>
        <source>moved from %@</source>
        <translation>dipindah dari %@</translation>
    </message>
    <message>
        <source>not in money in or out</source>
        <translation>tidak di uang masuk atau keluar</translation>
    </message>
    <message>
        <source>on</source>
        <translation>pada</translation>
    </message>
    <message>
        <source>on the</source>
        <translation>pada tanggal</translation>
    </message>
    <message>
        <source>only a reminder</source>
        <translation>hanya pengingat</translation>
    </message>
    <message>
        <source>records itself</source>
        <translation>mencatat sendiri</translation>
    </message>
    <message>
        <source>reminder only</source>
        <translation>hanya pengingat</translation>
    </message>
    <message>
        <source>the account it’s for</source>
        <translation>akun tujuannya</translation>
    </message>
    <message>
        <source>the account it’s paid from</source>
        <translation>akun pembayarnya</translation>
    </message>
    <message>
        <source>the exchange rate</source>
        <translation>kursnya</translation>
    </message>
    <message>
        <source>times</source>
        <translation>kali</translation>
    </message>
    <message>
        <source>used for each run</source>
        <translation>dipakai untuk setiap jalan</translation>
    </message>
    <message>
        <source>waits as a draft for you</source>
        <translation>menunggu sebagai draf untuk Anda</translation>
    </message>
    <message>
        <source>was %@</source>
        <translation>seharusnya %@</translation>
    </message>
    <message>
        <source>week</source>
        <translation>minggu</translation>
    </message>
    <message>
        <source>weekend: Friday before</source>
        <translation>akhir pekan: Jumat sebelumnya</translation>
    </message>
    <message>
        <source>weekend: Monday after</source>
        <translation>akhir pekan: Senin sesudahnya</translation>
    </message>
    <message>
        <source>weeks</source>
        <translation>minggu</translation>
    </message>
    <message>
        <source>year</source>
        <translation>tahun</translation>
    </message>
    <message>
        <source>years</source>
        <translation>tahun</translation>
    </message>
    <message>
        <source>“%@” changed while you were editing it</source>
        <translation>“%@” berubah saat Anda mengeditnya</translation>
    </message>
    <message>
        <source>“%@” left the books after this editor opened. Saving puts what you typed here back in.</source>
        <translation>“%@” keluar dari pembukuan setelah editor ini dibuka. Menyimpan memasukkan kembali yang Anda ketik di sini.</translation>
    </message>
    <message>
        <source>“%@” posts now, as its item is set to record it.</source>
        <translation>“%@” dibukukan sekarang, karena itemnya diatur untuk langsung dicatat.</translation>
    </message>
    <message>
        <source>“%@” was removed while you were editing it</source>
        <translation>“%@” dihapus saat Anda mengeditnya</translation>
    </message>
    <message>
        <source>… last %@ · %ld runs</source>
        <translation>… terakhir %@ · %ld jalan</translation>
    </message>
    <message>
        <source>%1$@ · due %2$@</source>
        <translation>%1$@ · jatuh tempo %2$@</translation>
    </message>
    <message>
        <source>%@ in the period</source>
        <translation>%@ dalam periode</translation>
    </message>
    <message>
        <source>%@ is before your books start (%@), so there is nothing to list yet.</source>
        <translation>%@ sebelum pembukuan Anda dimulai (%@), jadi belum ada yang bisa ditampilkan.</translation>
    </message>
    <message>
        <source>%@ isn’t in this report. Check it before exporting.</source>
        <translation>%@ tidak ada di laporan ini. Periksa sebelum mengekspor.</translation>
    </message>
    <message>
        <source>%@ margin</source>
        <translation>margin %@</translation>
    </message>
    <message>
        <source>%@ to date</source>
        <translation>%@ hingga kini</translation>
    </message>
    <message>
        <source>%@, in millions</source>
        <translation>%@, dalam jutaan</translation>
    </message>
    <message>
        <source>%@, in thousands</source>
        <translation>%@, dalam ribuan</translation>
    </message>
    <message>
        <source>%@: none</source>
        <translation>%@: tidak ada</translation>
    </message>
    <message numerus="yes">
        <source>%ld months</source>
        <translation>
            <numerusform>%ld bulan</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld quarters</source>
        <translation>
            <numerusform>%ld kuartal</numerusform>
        </translation>
    </message>
    <message>
        <source>1 month</source>
        <translation>1 bulan</translation>
    </message>
    <message>
        <source>A % is left blank when the base is zero or the result changes sign.</source>
        <translation>% dibiarkan kosong jika dasarnya nol atau hasilnya berganti tanda.</translation>
    </message>
    <message>
        <source>Accounts with nothing in the period are hidden.</source>
        <translation>Akun tanpa aktivitas dalam periode disembunyikan.</translation>
    </message>
    <message>
        <source>Accrual basis</source>
        <translation>Basis akrual</translation>
    </message>
    <message>
        <source>Aging lists what customers owe you and what you owe suppliers, once invoices or bills are issued.</source>
        <translation>Umur piutang dan utang menampilkan apa yang pelanggan utangkan kepada Anda dan apa yang Anda utangkan kepada pemasok, setelah faktur diterbitkan atau tagihan pembelian dicatat.</translation>
    </message>
    <message>
        <source>Analyse with %@</source>
        <translation>Analisis dengan %@</translation>
    </message>
    <message>
        <source>Average cost</source>
        <translation>Harga perolehan rata-rata</translation>
    </message>
    <message>
        <source>Average cost [per unit]</source>
        <translation>Harga perolehan rata-rata</translation>
    </message>
    <message>
        <source>Balance-sheet accounts at their balance; income and expenses for this fiscal year.</source>
        <translation>Akun neraca pada saldonya; pendapatan dan beban untuk tahun buku ini.</translation>
    </message>
    <message>
        <source>Balanced · assets = liabilities + equity</source>
        <translation>Seimbang · aset = liabilitas + ekuitas</translation>
    </message>
    <message>
        <source>Balanced · debits = credits</source>
        <translation>Seimbang · debit = kredit</translation>
    </message>
    <message>
        <source>Best month</source>
        <translation>Bulan terbaik</translation>
    </message>
    <message>
        <source>Best quarter</source>
        <translation>Kuartal terbaik</translation>
    </message>
    <message>
        <source>By age</source>
        <translation>Menurut umur</translation>
    </message>
    <message>
        <source>By invoice date</source>
        <translation>Menurut tanggal faktur</translation>
    </message>
    <message>
        <source>Cash basis</source>
        <translation>Basis kas</translation>
    </message>
    <message>
        <source>Cash basis is worked out for this report from the same entries: invoices and bills count when paid, in proportion to what was paid. Nothing in the books changes.</source>
        <translation>Basis kas dihitung untuk laporan ini dari jurnal yang sama: faktur dan tagihan pembelian dihitung saat dibayar, sebanding dengan yang dibayar. Tidak ada yang berubah di pembukuan.</translation>
    </message>
    <message>
        <source>Cash basis · income when it is received, expenses when they are paid</source>
        <translation>Basis kas · pendapatan saat diterima, beban saat dibayar</translation>
    </message>
    <message>
        <source>Cash flow fills in once money moves in a bank or cash account.</source>
        <translation>Arus kas terisi setelah ada uang bergerak di akun bank atau kas.</translation>
    </message>
    <message>
        <source>Cash on %@</source>
        <translation>Kas pada %@</translation>
    </message>
    <message>
        <source>Choose another model</source>
        <translation>Pilih model lain</translation>
    </message>
    <message>
        <source>Closing [report]</source>
        <translation>Saldo akhir</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Lancar</translation>
    </message>
    <message>
        <source>Customer · invoice</source>
        <translation>Pelanggan · faktur</translation>
    </message>
    <message>
        <source>Differs from %@ by %@</source>
        <translation>Berbeda dari %@ sebesar %@</translation>
    </message>
    <message>
        <source>Drafted by %@ from this report’s figures · %@</source>
        <translation>Disusun oleh %@ dari angka laporan ini · %@</translation>
    </message>
    <message>
        <source>Each invoice under its customer or vendor.</source>
        <translation>Setiap faktur di bawah pelanggan atau pemasoknya.</translation>
    </message>
    <message>
        <source>End of last year [report]</source>
        <translation>Akhir tahun lalu</translation>
    </message>
    <message>
        <source>End of previous month</source>
        <translation>Akhir bulan sebelumnya</translation>
    </message>
    <message>
        <source>Expenses paid</source>
        <translation>Beban dibayar</translation>
    </message>
    <message>
        <source>FY %@</source>
        <translation>Tahun buku %@</translation>
    </message>
    <message>
        <source>FY %@ [in a sentence]</source>
        <translation>tahun buku %@</translation>
    </message>
    <message>
        <source>Figures up to %@ are final (books closed through that day); later ones can still change.</source>
        <translation>Angka hingga %@ sudah final (pembukuan ditutup hingga hari itu); setelahnya masih bisa berubah.</translation>
    </message>
    <message>
        <source>Final [report]</source>
        <translation>Final</translation>
    </message>
    <message>
        <source>Full [amounts]</source>
        <translation>Penuh</translation>
    </message>
    <message>
        <source>Go to %@</source>
        <translation>Buka %@</translation>
    </message>
    <message>
        <source>Gross</source>
        <translation>Bruto</translation>
    </message>
    <message>
        <source>In millions</source>
        <translation>Dalam jutaan</translation>
    </message>
    <message>
        <source>In the period</source>
        <translation>Dalam periode</translation>
    </message>
    <message>
        <source>In thousands</source>
        <translation>Dalam ribuan</translation>
    </message>
    <message>
        <source>Income received</source>
        <translation>Pendapatan diterima</translation>
    </message>
    <message>
        <source>Income, net</source>
        <translation>Pendapatan bersih</translation>
    </message>
    <message>
        <source>Indirect method</source>
        <translation>Metode tidak langsung</translation>
    </message>
    <message>
        <source>Investments differ from your holdings by %@</source>
        <translation>Investasi berbeda dari aset investasi Anda sebesar %@</translation>
    </message>
    <message>
        <source>Matches %@</source>
        <translation>Cocok dengan %@</translation>
    </message>
    <message>
        <source>Matches %@ · %@</source>
        <translation>Cocok dengan %@ · %@</translation>
    </message>
    <message>
        <source>Matches the banks</source>
        <translation>Cocok dengan bank</translation>
    </message>
    <message>
        <source>Monthly average</source>
        <translation>Rata-rata bulanan</translation>
    </message>
    <message>
        <source>Months [report]</source>
        <translation>Bulan</translation>
    </message>
    <message>
        <source>Months before your books start (%@) are left out.</source>
        <translation>Bulan sebelum pembukuan Anda dimulai (%@) tidak disertakan.</translation>
    </message>
    <message>
        <source>Entries dated before your books start (%@) count in the opening balances, not in this report: %@.</source>
        <translation>Jurnal bertanggal sebelum pembukuan Anda dimulai (%@) dihitung dalam saldo awal, bukan dalam laporan ini: %@.</translation>
    </message>
    <message>
        <source>Movement [report]</source>
        <translation>Mutasi</translation>
    </message>
    <message>
        <source>Net income</source>
        <translation>Laba bersih</translation>
    </message>
    <message>
        <source>Net income · cash</source>
        <translation>Laba bersih · kas</translation>
    </message>
    <message>
        <source>Next steps</source>
        <translation>Langkah berikutnya</translation>
    </message>
    <message>
        <source>Nothing sold or earned on investments yet.</source>
        <translation>Belum ada investasi yang dijual atau menghasilkan.</translation>
    </message>
    <message>
        <source>Off by %@ against the banks</source>
        <translation>Selisih %@ terhadap bank</translation>
    </message>
    <message>
        <source>Off by %@ · assets differ from liabilities + equity</source>
        <translation>Selisih %@ · aset berbeda dari liabilitas + ekuitas</translation>
    </message>
    <message>
        <source>Off by %@ · debits and credits differ</source>
        <translation>Selisih %@ · debit dan kredit berbeda</translation>
    </message>
    <message>
        <source>Oldest first</source>
        <translation>Terlama dahulu</translation>
    </message>
    <message>
        <source>One row per customer or vendor.</source>
        <translation>Satu baris per pelanggan atau pemasok.</translation>
    </message>
    <message>
        <source>Only this report’s figures and period, sent to %@ with your key. No tools, no other data from your books.</source>
        <translation>Hanya angka dan periode laporan ini, dikirim ke %@ dengan kunci Anda. Tanpa alat, tanpa data lain dari pembukuan Anda.</translation>
    </message>
    <message>
        <source>Only this report’s figures and period, through the %@ app on this computer and your own account. No tools, no other data from your books. Kelvo never uploads anything itself.</source>
        <translation>Hanya angka dan periode laporan ini, melalui aplikasi %@ di komputer ini dan akun Anda sendiri. Tanpa alat, tanpa data lain dari pembukuan Anda. Kelvo sendiri tidak pernah mengunggah apa pun.</translation>
    </message>
    <message>
        <source>Opening [report]</source>
        <translation>Saldo awal</translation>
    </message>
    <message>
        <source>Over %@</source>
        <translation>Lebih dari %@</translation>
    </message>
    <message>
        <source>Over %@ days</source>
        <translation>Lebih dari %@ hari</translation>
    </message>
    <message>
        <source>Over %@ months</source>
        <translation>Lebih dari %@ bulan</translation>
    </message>
    <message>
        <source>Over 1 month</source>
        <translation>Lebih dari 1 bulan</translation>
    </message>
    <message>
        <source>Owed to you</source>
        <translation>Piutang Anda</translation>
    </message>
    <message>
        <source>Partly final</source>
        <translation>Sebagian final</translation>
    </message>
    <message>
        <source>Payables aging</source>
        <translation>Umur utang</translation>
    </message>
    <message>
        <source>Previous period</source>
        <translation>Periode sebelumnya</translation>
    </message>
    <message>
        <source>Profit &amp; loss fills in as soon as you record income or an expense. Record a transaction, create an invoice, or import a bank statement.</source>
        <translation>Laporan laba rugi terisi begitu Anda mencatat pendapatan atau beban. Catat transaksi, buat faktur, atau impor rekening koran.</translation>
    </message>
    <message>
        <source>Profit and loss</source>
        <translation>Laporan laba rugi</translation>
    </message>
    <message>
        <source>Q%@ %@</source>
        <translation>K%@ %@</translation>
    </message>
    <message>
        <source>Quarterly average</source>
        <translation>Rata-rata kuartalan</translation>
    </message>
    <message>
        <source>Quarters [report]</source>
        <translation>Kuartal</translation>
    </message>
    <message>
        <source>Realized gains</source>
        <translation>Laba/rugi terealisasi</translation>
    </message>
    <message>
        <source>Realized gains and investment income</source>
        <translation>Laba/rugi terealisasi dan pendapatan investasi</translation>
    </message>
    <message>
        <source>Receivables aging</source>
        <translation>Umur piutang</translation>
    </message>
    <message>
        <source>Same period last year</source>
        <translation>Periode yang sama tahun lalu</translation>
    </message>
    <message>
        <source>Show this account’s entries</source>
        <translation>Tampilkan jurnal akun ini</translation>
    </message>
    <message>
        <source>Since fiscal year start</source>
        <translation>Sejak awal tahun buku</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Ringkasan</translation>
    </message>
    <message>
        <source>Supplier · bill</source>
        <translation>Pemasok · tagihan pembelian</translation>
    </message>
    <message>
        <source>Tax withheld</source>
        <translation>Pajak dipotong</translation>
    </message>
    <message>
        <source>The balance sheet fills in as soon as you record an opening balance or a transaction.</source>
        <translation>Neraca terisi begitu Anda mencatat saldo awal atau transaksi.</translation>
    </message>
    <message>
        <source>The books are closed for this whole period</source>
        <translation>Pembukuan ditutup untuk seluruh periode ini</translation>
    </message>
    <message>
        <source>The books are closed through %@, so these figures are final. Reopen in Settings › Fiscal year &amp; closing.</source>
        <translation>Pembukuan ditutup hingga %@, jadi angka ini sudah final. Buka kembali di Pengaturan › Tahun buku &amp; penutupan.</translation>
    </message>
    <message>
        <source>The columns read %@.</source>
        <translation>Kolomnya adalah %@.</translation>
    </message>
    <message>
        <source>The trial balance lists every account once something is posted.</source>
        <translation>Neraca saldo menampilkan setiap akun setelah ada yang diposting.</translation>
    </message>
    <message>
        <source>Unpaid bills</source>
        <translation>Tagihan pembelian belum dibayar</translation>
    </message>
    <message>
        <source>Unrealized gains (holdings not sold) are on the Balance sheet and in Profit &amp; loss, not here.</source>
        <translation>Laba/rugi belum terealisasi (aset investasi belum dijual) ada di Neraca dan Laporan laba rugi, bukan di sini.</translation>
    </message>
    <message>
        <source>Up to 1 month</source>
        <translation>Hingga 1 bulan</translation>
    </message>
    <message>
        <source>Use %@ instead</source>
        <translation>Gunakan %@ saja</translation>
    </message>
    <message>
        <source>Watch</source>
        <translation>Perlu diperhatikan</translation>
    </message>
    <message>
        <source>Weakest month</source>
        <translation>Bulan terlemah</translation>
    </message>
    <message>
        <source>Weakest quarter</source>
        <translation>Kuartal terlemah</translation>
    </message>
    <message>
        <source>What changed</source>
        <translation>Apa yang berubah</translation>
    </message>
    <message>
        <source>Years [report]</source>
        <translation>Tahun</translation>
    </message>
    <message>
        <source>Years are your fiscal year (from %@)</source>
        <translation>Tahun mengikuti tahun buku Anda (mulai %@)</translation>
    </message>
    <message>
        <source>You owe</source>
        <translation>Utang Anda</translation>
    </message>
    <message>
        <source>Your figures are already short: thousands would round them away.</source>
        <translation>Angka Anda sudah kecil: ribuan akan membulatkannya menjadi nol.</translation>
    </message>
    <message>
        <source>accounts with no activity are hidden (View)</source>
        <translation>akun tanpa aktivitas disembunyikan (Tampilan)</translation>
    </message>
    <message>
        <source>accrual basis: %@</source>
        <translation>basis akrual: %@</translation>
    </message>
    <message>
        <source>aged by invoice date in %@</source>
        <translation>umur menurut tanggal faktur dalam %@</translation>
    </message>
    <message>
        <source>balance-sheet accounts at their balance; income and expenses for the fiscal year from %@</source>
        <translation>akun neraca pada saldonya; pendapatan dan beban untuk tahun buku mulai %@</translation>
    </message>
    <message>
        <source>bank and cash accounts %@</source>
        <translation>akun bank dan kas %@</translation>
    </message>
    <message>
        <source>by due date</source>
        <translation>menurut tanggal jatuh tempo</translation>
    </message>
    <message>
        <source>compared with %@</source>
        <translation>dibandingkan dengan %@</translation>
    </message>
    <message>
        <source>edited by you</source>
        <translation>diedit oleh Anda</translation>
    </message>
    <message>
        <source>equals total assets</source>
        <translation>sama dengan total aset</translation>
    </message>
    <message>
        <source>fiscal year from %@</source>
        <translation>tahun buku mulai %@</translation>
    </message>
    <message>
        <source>lateness counts from the due date</source>
        <translation>keterlambatan dihitung dari tanggal jatuh tempo</translation>
    </message>
    <message>
        <source>nothing sold in %@</source>
        <translation>tanpa penjualan di %@</translation>
    </message>
    <message>
        <source>one row per customer or vendor (View › Show invoices for the detail)</source>
        <translation>satu baris per pelanggan atau pemasok (Tampilan › Tampilkan faktur untuk detail)</translation>
    </message>
    <message>
        <source>overpayments and credits are listed apart</source>
        <translation>kelebihan bayar dan kredit dicantumkan terpisah</translation>
    </message>
    <message>
        <source>unrealized gains are on the Balance sheet and in Profit and loss</source>
        <translation>laba/rugi belum terealisasi ada di Neraca dan Laporan laba rugi</translation>
    </message>
    <message>
        <source>— %@ is before your books start (%@), so there’s nothing to compare with yet.</source>
        <translation>— %@ sebelum pembukuan Anda dimulai (%@), jadi belum ada pembanding.</translation>
    </message>
    <message>
        <source>Accrual</source>
        <translation>Akrual</translation>
    </message>
    <message>
        <source>Age by</source>
        <translation>Umur menurut</translation>
    </message>
    <message>
        <source>Amounts</source>
        <translation>Jumlah</translation>
    </message>
    <message>
        <source>Analyse</source>
        <translation>Analisis</translation>
    </message>
    <message>
        <source>Basis</source>
        <translation>Basis</translation>
    </message>
    <message>
        <source>Before your books start</source>
        <translation>Sebelum pembukuan Anda dimulai</translation>
    </message>
    <message>
        <source>Cash</source>
        <translation>Kas</translation>
    </message>
    <message>
        <source>Click a line to open its entry</source>
        <translation>Klik baris untuk membuka jurnalnya</translation>
    </message>
    <message>
        <source>Earlier columns</source>
        <translation>Kolom sebelumnya</translation>
    </message>
    <message>
        <source>Fiscal year &amp; closing</source>
        <translation>Tahun buku &amp; penutupan</translation>
    </message>
    <message>
        <source>Import statement</source>
        <translation>Impor rekening koran</translation>
    </message>
    <message>
        <source>Invoice date</source>
        <translation>Tanggal faktur</translation>
    </message>
    <message>
        <source>Later columns</source>
        <translation>Kolom berikutnya</translation>
    </message>
    <message>
        <source>No entries in this period.</source>
        <translation>Tidak ada jurnal dalam periode ini.</translation>
    </message>
    <message>
        <source>Nothing posted yet</source>
        <translation>Belum ada yang diposting</translation>
    </message>
    <message>
        <source>Open in General ledger</source>
        <translation>Buka di Buku besar</translation>
    </message>
    <message>
        <source>Show account codes</source>
        <translation>Tampilkan kode akun</translation>
    </message>
    <message>
        <source>Show accounts with no activity</source>
        <translation>Tampilkan akun tanpa aktivitas</translation>
    </message>
    <message>
        <source>Show invoices</source>
        <translation>Tampilkan faktur</translation>
    </message>
    <message>
        <source>credit</source>
        <translation>kredit</translation>
    </message>
    <message>
        <source>%@ by %@</source>
        <translation>%@ pada %@</translation>
    </message>
    <message>
        <source>%@ · overdue</source>
        <translation>%@ · terlambat</translation>
    </message>
    <message numerus="yes">
        <source>%ld items · all booked</source>
        <translation>
            <numerusform>%ld item · semua dibukukan</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld overdue · %@</source>
        <translation>
            <numerusform>%ld terlambat · %@</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld recurring items due</source>
        <translation>
            <numerusform>%ld item berulang jatuh tempo</numerusform>
        </translation>
    </message>
    <message>
        <source>Back to today</source>
        <translation>Kembali ke hari ini</translation>
    </message>
    <message>
        <source>Cash after</source>
        <translation>Kas sesudahnya</translation>
    </message>
    <message>
        <source>Cash at end of day</source>
        <translation>Kas di akhir hari</translation>
    </message>
    <message>
        <source>Cash at end, %@</source>
        <translation>Kas di akhir, %@</translation>
    </message>
    <message>
        <source>Cash today</source>
        <translation>Kas hari ini</translation>
    </message>
    <message>
        <source>Cash today · %@</source>
        <translation>Kas hari ini · %@</translation>
    </message>
    <message>
        <source>Click to see the list</source>
        <translation>Klik untuk melihat daftar</translation>
    </message>
    <message>
        <source>Coming up</source>
        <translation>Akan datang</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Konfirmasi</translation>
    </message>
    <message numerus="yes">
        <source>Create %ld drafts</source>
        <translation>
            <numerusform>Buat %ld draf</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Create %ld drafts for recurring items due by today?</source>
        <translation>
            <numerusform>Buat %ld draf untuk item berulang yang jatuh tempo hingga hari ini?</numerusform>
        </translation>
    </message>
    <message>
        <source>Create drafts…</source>
        <translation>Buat draf…</translation>
    </message>
    <message>
        <source>Draft entry · doesn’t move cash</source>
        <translation>Draf jurnal · tidak menggerakkan kas</translation>
    </message>
    <message>
        <source>Draft · not cash</source>
        <translation>Draf · bukan kas</translation>
    </message>
    <message>
        <source>Draft, not cash · %@</source>
        <translation>Draf, bukan kas · %@</translation>
    </message>
    <message>
        <source>Due · invoice or bill</source>
        <translation>Jatuh tempo · faktur/tagihan pembelian</translation>
    </message>
    <message>
        <source>Expected</source>
        <translation>Diharapkan</translation>
    </message>
    <message>
        <source>Expected in</source>
        <translation>Perkiraan masuk</translation>
    </message>
    <message>
        <source>Expected out</source>
        <translation>Perkiraan keluar</translation>
    </message>
    <message>
        <source>Investments · expected, from last year</source>
        <translation>Investasi · diperkirakan, dari tahun lalu</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Item</translation>
    </message>
    <message>
        <source>Lowest point</source>
        <translation>Titik terendah</translation>
    </message>
    <message>
        <source>New on %@</source>
        <translation>Baru pada %@</translation>
    </message>
    <message>
        <source>New transaction on %@</source>
        <translation>Transaksi baru pada %@</translation>
    </message>
    <message>
        <source>Next 14 days</source>
        <translation>14 hari ke depan</translation>
    </message>
    <message>
        <source>Nothing booked or scheduled this month.</source>
        <translation>Tidak ada yang dibukukan atau dijadwalkan bulan ini.</translation>
    </message>
    <message>
        <source>Nothing due in the next two weeks.</source>
        <translation>Tidak ada yang jatuh tempo dalam dua minggu ke depan.</translation>
    </message>
    <message>
        <source>Nothing in %@</source>
        <translation>Tidak ada apa pun di %@</translation>
    </message>
    <message>
        <source>Nothing is booked or scheduled this month.</source>
        <translation>Tidak ada yang dibukukan atau dijadwalkan bulan ini.</translation>
    </message>
    <message>
        <source>Nothing on this day</source>
        <translation>Tidak ada apa pun hari ini</translation>
    </message>
    <message>
        <source>Open in Taxes</source>
        <translation>Buka di Pajak</translation>
    </message>
    <message>
        <source>Overdue invoices and non-cash drafts aren’t counted</source>
        <translation>Faktur terlambat dan draf non-kas tidak dihitung</translation>
    </message>
    <message>
        <source>Overdue items and drafts don’t change “Cash after” until they’re paid or posted.</source>
        <translation>Item terlambat dan draf tidak mengubah “Kas sesudahnya” sampai dibayar atau dibukukan.</translation>
    </message>
    <message>
        <source>Planned · recurring</source>
        <translation>Terencana · berulang</translation>
    </message>
    <message>
        <source>Projected %@</source>
        <translation>Proyeksi %@</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Catat</translation>
    </message>
    <message>
        <source>Record payment…</source>
        <translation>Catat pembayaran…</translation>
    </message>
    <message>
        <source>Record…</source>
        <translation>Catat…</translation>
    </message>
    <message>
        <source>Review drafts</source>
        <translation>Tinjau draf</translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>Tampilkan semua</translation>
    </message>
    <message>
        <source>Showing drafts that move no cash</source>
        <translation>Menampilkan draf yang tidak menggerakkan kas</translation>
    </message>
    <message>
        <source>Showing overdue items</source>
        <translation>Menampilkan item terlambat</translation>
    </message>
    <message>
        <source>Tax deadline</source>
        <translation>Tenggat pajak</translation>
    </message>
    <message>
        <source>Tax deadline · %@</source>
        <translation>Tenggat pajak · %@</translation>
    </message>
    <message>
        <source>These books start in %@, so there’s nothing booked or scheduled this month.</source>
        <translation>Pembukuan ini dimulai pada %@, jadi tidak ada yang dibukukan atau dijadwalkan bulan ini.</translation>
    </message>
    <message>
        <source>Today is %@</source>
        <translation>Hari ini %@</translation>
    </message>
    <message>
        <source>Up to date</source>
        <translation>Terkini</translation>
    </message>
    <message>
        <source>Week of %@ – %@</source>
        <translation>Minggu %@ – %@</translation>
    </message>
    <message>
        <source>Week · cash</source>
        <translation>Minggu · kas</translation>
    </message>
    <message>
        <source>and %ld more</source>
        <translation>dan %ld lainnya</translation>
    </message>
    <message>
        <source>bill</source>
        <translation>tagihan pembelian</translation>
    </message>
    <message>
        <source>booked net</source>
        <translation>bersih dibukukan</translation>
    </message>
    <message>
        <source>coupon</source>
        <translation>kupon</translation>
    </message>
    <message>
        <source>dividend</source>
        <translation>dividen</translation>
    </message>
    <message>
        <source>half-year interest</source>
        <translation>bunga setengah tahunan</translation>
    </message>
    <message>
        <source>interest</source>
        <translation>bunga</translation>
    </message>
    <message>
        <source>matures</source>
        <translation>jatuh tempo</translation>
    </message>
    <message>
        <source>paid back</source>
        <translation>dilunasi</translation>
    </message>
    <message>
        <source>%@ entered</source>
        <translation>%@ dicatat</translation>
    </message>
    <message>
        <source>%@ issued</source>
        <translation>%@ diterbitkan</translation>
    </message>
    <message numerus="yes">
        <source>%ld drafts are dated on or before then. They can’t be posted after closing.</source>
        <translation>
            <numerusform>%ld draf bertanggal pada atau sebelum hari itu. Draf tersebut tidak bisa diposting setelah penutupan.</numerusform>
        </translation>
    </message>
    <message>
        <source>%ld of %ld contacts</source>
        <translation>%ld dari %ld kontak</translation>
    </message>
    <message numerus="yes">
        <source>%ld overdue</source>
        <translation>
            <numerusform>%ld terlambat</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld prices are older than %@</source>
        <translation>
            <numerusform>%ld harga lebih lama dari %@</numerusform>
        </translation>
    </message>
    <message>
        <source>1–30 days</source>
        <translation>1–30 hari</translation>
    </message>
    <message>
        <source>31–60 days</source>
        <translation>31–60 hari</translation>
    </message>
    <message>
        <source>61–90 days</source>
        <translation>61–90 hari</translation>
    </message>
    <message>
        <source>Add customers and vendors to tag entries, invoices and bills.</source>
        <translation>Tambahkan pelanggan dan pemasok untuk menandai entri, faktur, dan tagihan pembelian.</translation>
    </message>
    <message>
        <source>Archived contacts leave the lists and pickers. Their history stays in the books, and Restore brings them back.</source>
        <translation>Kontak yang diarsipkan hilang dari daftar dan pilihan. Riwayatnya tetap ada di pembukuan, dan Pulihkan mengembalikannya.</translation>
    </message>
    <message>
        <source>Avg. days to pay</source>
        <translation>Rata-rata hari bayar</translation>
    </message>
    <message>
        <source>Billed this year</source>
        <translation>Ditagih tahun ini</translation>
    </message>
    <message>
        <source>Close through</source>
        <translation>Tutup hingga</translation>
    </message>
    <message>
        <source>Closed through %@.</source>
        <translation>Ditutup hingga %@.</translation>
    </message>
    <message>
        <source>Contact person</source>
        <translation>Narahubung</translation>
    </message>
    <message>
        <source>Couldn’t reopen</source>
        <translation>Tidak bisa membuka kembali</translation>
    </message>
    <message>
        <source>Customer and vendor</source>
        <translation>Pelanggan dan pemasok</translation>
    </message>
    <message>
        <source>Customer since %@</source>
        <translation>Pelanggan sejak %@</translation>
    </message>
    <message>
        <source>Customers</source>
        <translation>Pelanggan</translation>
    </message>
    <message>
        <source>Customers owe you</source>
        <translation>Piutang pelanggan</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Tanggal</translation>
    </message>
    <message>
        <source>Days until due. Sets the due date on new documents.</source>
        <translation>Hari hingga jatuh tempo. Menentukan tanggal jatuh tempo dokumen baru.</translation>
    </message>
    <message>
        <source>Default currency</source>
        <translation>Mata uang bawaan</translation>
    </message>
    <message>
        <source>Default · %@</source>
        <translation>Bawaan · %@</translation>
    </message>
    <message>
        <source>Document language</source>
        <translation>Bahasa dokumen</translation>
    </message>
    <message>
        <source>Edit tax code</source>
        <translation>Ubah kode pajak</translation>
    </message>
    <message>
        <source>Every digit is kept.</source>
        <translation>Setiap digit disimpan.</translation>
    </message>
    <message>
        <source>Everything after the opening balances can be changed again, by you and by agents. Close them again when you’re done.</source>
        <translation>Semua setelah saldo awal bisa diubah lagi, oleh Anda maupun agen. Tutup lagi setelah selesai.</translation>
    </message>
    <message>
        <source>Exempt [tax kind]</source>
        <translation>Bebas pajak</translation>
    </message>
    <message>
        <source>Exempt codes post nowhere</source>
        <translation>Kode bebas pajak tidak diposting ke mana pun</translation>
    </message>
    <message>
        <source>Exempt sales are listed on sales returns; nothing is owed on them.</source>
        <translation>Penjualan bebas pajak dicantumkan di SPT penjualan; tidak ada pajak terutang atasnya.</translation>
    </message>
    <message>
        <source>Has open balance</source>
        <translation>Ada saldo terbuka</translation>
    </message>
    <message>
        <source>Hidden from lists and pickers. Its history stays in the books.</source>
        <translation>Disembunyikan dari daftar dan pilihan. Riwayatnya tetap ada di pembukuan.</translation>
    </message>
    <message>
        <source>Holdings at market are at their %@ prices.</source>
        <translation>Aset investasi bernilai pasar sudah memakai harga %@.</translation>
    </message>
    <message>
        <source>Invoiced this year</source>
        <translation>Difakturkan tahun ini</translation>
    </message>
    <message>
        <source>Invoices, payments and credits in the period, with what’s still open. Send it to chase payment.</source>
        <translation>Faktur, pembayaran, dan kredit dalam periode, beserta yang masih terbuka. Kirimkan untuk menagih pembayaran.</translation>
    </message>
    <message>
        <source>Last activity</source>
        <translation>Aktivitas terakhir</translation>
    </message>
    <message>
        <source>Late</source>
        <translation>Terlambat</translation>
    </message>
    <message>
        <source>New invoices for %@ start in %@ and %@, written %@. Each invoice can still be changed.</source>
        <translation>Faktur baru untuk %@ dimulai dalam %@ dan %@, ditulis %@. Setiap faktur masih bisa diubah.</translation>
    </message>
    <message>
        <source>New tax code</source>
        <translation>Kode pajak baru</translation>
    </message>
    <message>
        <source>No account</source>
        <translation>Tanpa akun</translation>
    </message>
    <message>
        <source>No contacts yet</source>
        <translation>Belum ada kontak</translation>
    </message>
    <message>
        <source>No email or phone yet</source>
        <translation>Belum ada email atau telepon</translation>
    </message>
    <message>
        <source>No return to file</source>
        <translation>Tidak ada SPT yang dilaporkan</translation>
    </message>
    <message>
        <source>Not set</source>
        <translation>Belum diatur</translation>
    </message>
    <message>
        <source>Not tracked</source>
        <translation>Tidak dilacak</translation>
    </message>
    <message>
        <source>Nothing on or before that day can be changed, by you or by any AI agent. Reports up to then become Final. No entry is posted and no money moves. Reopen undoes it.</source>
        <translation>Tidak ada yang bertanggal pada atau sebelum hari itu yang bisa diubah, oleh Anda maupun agen AI mana pun. Laporan hingga saat itu menjadi Final. Tidak ada entri yang diposting dan tidak ada uang yang berpindah. Buka kembali untuk membatalkannya.</translation>
    </message>
    <message>
        <source>Open balance</source>
        <translation>Saldo terbuka</translation>
    </message>
    <message>
        <source>Open: nothing is locked.</source>
        <translation>Terbuka: tidak ada yang dikunci.</translation>
    </message>
    <message>
        <source>Open: only the opening balances on %@ are locked.</source>
        <translation>Terbuka: hanya saldo awal pada %@ yang dikunci.</translation>
    </message>
    <message>
        <source>Optional. Printed as “Attn.” under their name on invoices.</source>
        <translation>Opsional. Dicetak sebagai “U.p.” di bawah namanya pada faktur.</translation>
    </message>
    <message>
        <source>Over 90 days</source>
        <translation>Lebih dari 90 hari</translation>
    </message>
    <message>
        <source>Owes you</source>
        <translation>Berutang kepada Anda</translation>
    </message>
    <message>
        <source>PDF documents</source>
        <translation>Dokumen PDF</translation>
    </message>
    <message>
        <source>Paper for this contact</source>
        <translation>Dokumen untuk kontak ini</translation>
    </message>
    <message>
        <source>Payment made · %@</source>
        <translation>Pembayaran dilakukan · %@</translation>
    </message>
    <message>
        <source>Payment received · %@</source>
        <translation>Pembayaran diterima · %@</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Periode</translation>
    </message>
    <message>
        <source>Posts to</source>
        <translation>Diposting ke</translation>
    </message>
    <message>
        <source>Purchase [tax kind]</source>
        <translation>Pembelian</translation>
    </message>
    <message>
        <source>Refund paid · %@</source>
        <translation>Pengembalian dibayar · %@</translation>
    </message>
    <message>
        <source>Refund received · %@</source>
        <translation>Pengembalian diterima · %@</translation>
    </message>
    <message>
        <source>Reopen the books?</source>
        <translation>Buka kembali pembukuan?</translation>
    </message>
    <message>
        <source>Return due</source>
        <translation>Jatuh tempo SPT</translation>
    </message>
    <message>
        <source>Revalue investments</source>
        <translation>Nilai ulang investasi</translation>
    </message>
    <message>
        <source>Sales [tax kind]</source>
        <translation>Penjualan</translation>
    </message>
    <message>
        <source>Search name, email, phone, tax ID</source>
        <translation>Cari nama, email, telepon, NPWP</translation>
    </message>
    <message>
        <source>Show drafts</source>
        <translation>Tampilkan draf</translation>
    </message>
    <message>
        <source>Statement %@ %@</source>
        <translation>Laporan rekening %@ %@</translation>
    </message>
    <message>
        <source>Statement %@ [customer]</source>
        <translation>Laporan rekening %@</translation>
    </message>
    <message>
        <source>Statement for %@</source>
        <translation>Laporan rekening untuk %@</translation>
    </message>
    <message>
        <source>Statement…</source>
        <translation>Laporan rekening…</translation>
    </message>
    <message>
        <source>The deadline (%@ each year) shows on your Calendar.</source>
        <translation>Tenggat (%@ setiap tahun) tampil di Kalender Anda.</translation>
    </message>
    <message>
        <source>The deadline (the %@ after each month) shows on your Calendar.</source>
        <translation>Tenggat (tanggal %@ setelah setiap bulan) tampil di Kalender Anda.</translation>
    </message>
    <message>
        <source>The deadline (the %@ after each quarter) shows on your Calendar.</source>
        <translation>Tenggat (tanggal %@ setelah setiap kuartal) tampil di Kalender Anda.</translation>
    </message>
    <message>
        <source>They still owe you %@.</source>
        <translation>Mereka masih berutang %@ kepada Anda.</translation>
    </message>
    <message>
        <source>Try another tab or filter, or clear the search.</source>
        <translation>Coba tab atau filter lain, atau hapus pencarian.</translation>
    </message>
    <message>
        <source>Try another tab, search or filter.</source>
        <translation>Coba tab, pencarian, atau filter lain.</translation>
    </message>
    <message>
        <source>Use the rates that apply to your business. Tag invoice, bill or payroll lines with this code.</source>
        <translation>Gunakan tarif yang berlaku untuk usaha Anda. Tandai baris faktur, tagihan pembelian, atau penggajian dengan kode ini.</translation>
    </message>
    <message>
        <source>Usual account</source>
        <translation>Akun biasa</translation>
    </message>
    <message>
        <source>VAT-11</source>
        <translation>PPN-11</translation>
    </message>
    <message>
        <source>Vendor since %@</source>
        <translation>Pemasok sejak %@</translation>
    </message>
    <message>
        <source>Vendors</source>
        <translation>Pemasok</translation>
    </message>
    <message>
        <source>Withholding [tax kind]</source>
        <translation>Pemotongan</translation>
    </message>
    <message>
        <source>You owe vendors</source>
        <translation>Utang ke pemasok</translation>
    </message>
    <message>
        <source>You still owe them %@.</source>
        <translation>Anda masih berutang %@ kepada mereka.</translation>
    </message>
    <message>
        <source>change to book %@</source>
        <translation>perubahan nilai buku %@</translation>
    </message>
    <message>
        <source>e.g. Acme Robotics</source>
        <translation>mis. Acme Robotics</translation>
    </message>
    <message>
        <source>e.g. Dana Whitfield, Accounts payable</source>
        <translation>mis. Dana Whitfield, Utang usaha</translation>
    </message>
    <message>
        <source>e.g. Value added tax</source>
        <translation>mis. Pajak pertambahan nilai</translation>
    </message>
    <message>
        <source>this contact</source>
        <translation>kontak ini</translation>
    </message>
    <message numerus="yes">
        <source>used on %ld lines</source>
        <translation>
            <numerusform>dipakai di %ld baris</numerusform>
        </translation>
    </message>
    <message>
        <source>used on 1 line</source>
        <translation>dipakai di 1 baris</translation>
    </message>
    <message>
        <source>%@ · credit on %@</source>
        <translation>%@ · kredit atas %@</translation>
    </message>
    <message>
        <source>Charges − payments</source>
        <translation>Tagihan − pembayaran</translation>
    </message>
    <message>
        <source>Date · document</source>
        <translation>Tanggal · dokumen</translation>
    </message>
    <message>
        <source>Opening balance</source>
        <translation>Saldo awal</translation>
    </message>
    <message>
        <source>Statement</source>
        <translation>Laporan rekening</translation>
    </message>
    <message>
        <source>Still open</source>
        <translation>Masih terbuka</translation>
    </message>
    <message>
        <source>Assets equal liabilities plus equity</source>
        <translation>Aset sama dengan liabilitas ditambah ekuitas</translation>
    </message>
    <message>
        <source>Bought investments</source>
        <translation>Investasi dibeli</translation>
    </message>
    <message>
        <source>Cash at the end</source>
        <translation>Kas pada akhir</translation>
    </message>
    <message>
        <source>Cash at the start</source>
        <translation>Kas pada awal</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Harga perolehan</translation>
    </message>
    <message>
        <source>Cost of revenue</source>
        <translation>Beban pokok pendapatan</translation>
    </message>
    <message>
        <source>Credits and overpayments</source>
        <translation>Kredit dan kelebihan bayar</translation>
    </message>
    <message>
        <source>Credits from suppliers</source>
        <translation>Kredit dari pemasok</translation>
    </message>
    <message>
        <source>Debits equal credits</source>
        <translation>Debit sama dengan kredit</translation>
    </message>
    <message>
        <source>Earnings from earlier years</source>
        <translation>Laba tahun-tahun sebelumnya</translation>
    </message>
    <message>
        <source>Earnings before the books start</source>
        <translation>Laba sebelum pembukuan dimulai</translation>
    </message>
    <message>
        <source>Financing activities</source>
        <translation>Aktivitas pendanaan</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>Laba/rugi</translation>
    </message>
    <message>
        <source>Gross profit</source>
        <translation>Laba kotor</translation>
    </message>
    <message>
        <source>Income · gross, tax withheld and net</source>
        <translation>Pendapatan · bruto, pajak dipotong, dan bersih</translation>
    </message>
    <message>
        <source>Investing activities</source>
        <translation>Aktivitas investasi</translation>
    </message>
    <message>
        <source>Investments match your holdings</source>
        <translation>Investasi cocok dengan aset investasi Anda</translation>
    </message>
    <message>
        <source>Less income reinvested · not cash</source>
        <translation>Dikurangi pendapatan diinvestasikan kembali · bukan kas</translation>
    </message>
    <message>
        <source>Less realized gains · counted in investing</source>
        <translation>Dikurangi laba/rugi terealisasi · dihitung di investasi</translation>
    </message>
    <message>
        <source>Less unrealized gains · not cash</source>
        <translation>Dikurangi laba/rugi belum terealisasi · bukan kas</translation>
    </message>
    <message>
        <source>Matches the change in your bank balances</source>
        <translation>Cocok dengan perubahan saldo bank Anda</translation>
    </message>
    <message>
        <source>Net cash from financing activities</source>
        <translation>Kas bersih dari aktivitas pendanaan</translation>
    </message>
    <message>
        <source>Net cash from investing activities</source>
        <translation>Kas bersih dari aktivitas investasi</translation>
    </message>
    <message>
        <source>Net cash from operating activities</source>
        <translation>Kas bersih dari aktivitas operasi</translation>
    </message>
    <message>
        <source>Net change in cash</source>
        <translation>Perubahan bersih kas</translation>
    </message>
    <message>
        <source>Net income, year to date</source>
        <translation>Laba bersih tahun berjalan</translation>
    </message>
    <message>
        <source>No contact</source>
        <translation>Tanpa kontak</translation>
    </message>
    <message>
        <source>No income in this period</source>
        <translation>Tidak ada pendapatan dalam periode ini</translation>
    </message>
    <message>
        <source>Nothing in this period</source>
        <translation>Tidak ada apa pun dalam periode ini</translation>
    </message>
    <message>
        <source>Nothing sold in this period</source>
        <translation>Tidak ada penjualan dalam periode ini</translation>
    </message>
    <message>
        <source>Operating activities</source>
        <translation>Aktivitas operasi</translation>
    </message>
    <message>
        <source>Operating expenses</source>
        <translation>Beban operasional</translation>
    </message>
    <message>
        <source>Operating profit</source>
        <translation>Laba operasional</translation>
    </message>
    <message>
        <source>Other income and expenses</source>
        <translation>Pendapatan dan beban lain</translation>
    </message>
    <message>
        <source>Other income · investments</source>
        <translation>Pendapatan lain · investasi</translation>
    </message>
    <message>
        <source>Proceeds</source>
        <translation>Hasil penjualan</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Jumlah unit</translation>
    </message>
    <message>
        <source>Realized gains and income</source>
        <translation>Laba/rugi terealisasi dan pendapatan</translation>
    </message>
    <message>
        <source>Sales</source>
        <translation>Penjualan</translation>
    </message>
    <message>
        <source>Sold %@</source>
        <translation>Terjual %@</translation>
    </message>
    <message>
        <source>Sold investments</source>
        <translation>Investasi dijual</translation>
    </message>
    <message>
        <source>Total assets</source>
        <translation>Total aset</translation>
    </message>
    <message>
        <source>Total cost of revenue</source>
        <translation>Total beban pokok pendapatan</translation>
    </message>
    <message>
        <source>Total equity</source>
        <translation>Total ekuitas</translation>
    </message>
    <message>
        <source>Total from investments</source>
        <translation>Total hasil investasi</translation>
    </message>
    <message>
        <source>Total income</source>
        <translation>Total pendapatan</translation>
    </message>
    <message>
        <source>Total liabilities</source>
        <translation>Total liabilitas</translation>
    </message>
    <message>
        <source>Total liabilities &amp; equity</source>
        <translation>Total liabilitas &amp; ekuitas</translation>
    </message>
    <message>
        <source>Total operating expenses</source>
        <translation>Total beban operasional</translation>
    </message>
    <message>
        <source>Total other income and expenses</source>
        <translation>Total pendapatan dan beban lain</translation>
    </message>
    <message>
        <source>Total owed to you</source>
        <translation>Total piutang Anda</translation>
    </message>
    <message>
        <source>Total realized gains</source>
        <translation>Total laba/rugi terealisasi</translation>
    </message>
    <message>
        <source>Total you owe</source>
        <translation>Total utang Anda</translation>
    </message>
    <message>
        <source>Payables</source>
        <translation>Utang</translation>
    </message>
    <message>
        <source>Receivables</source>
        <translation>Piutang</translation>
    </message>
    <message>
        <source>Cash [basis]</source>
        <translation>Kas</translation>
    </message>
    <message>
        <source>Periods</source>
        <translation>Periode</translation>
    </message>
    <message>
        <source>View [report menu]</source>
        <translation>Tampilan</translation>
    </message>
    <message>
        <source>%@ mo if all income stopped</source>
        <translation>%@ bln jika semua pemasukan berhenti</translation>
    </message>
    <message>
        <source>%@ months if you sold investments</source>
        <translation>%@ bulan jika investasi dijual</translation>
    </message>
    <message>
        <source>%@ profit</source>
        <translation>Laba %@</translation>
    </message>
    <message>
        <source>%@ unrealized</source>
        <translation>%@ belum terealisasi</translation>
    </message>
    <message>
        <source>%@ vs %@</source>
        <translation>%@ vs %@</translation>
    </message>
    <message>
        <source>%@ vs the 12 months before</source>
        <translation>%@ vs 12 bulan sebelumnya</translation>
    </message>
    <message>
        <source>%@ · %@ vs %@</source>
        <translation>%@ · %@ vs %@</translation>
    </message>
    <message>
        <source>%@ × %@</source>
        <translation>%@ × %@</translation>
    </message>
    <message>
        <source>%@%% margin</source>
        <translation>margin %@%%</translation>
    </message>
    <message numerus="yes">
        <source>%ld holdings</source>
        <translation>
            <numerusform>%ld aset investasi</numerusform>
        </translation>
    </message>
    <message>
        <source>%ld of %ld done</source>
        <translation>%ld dari %ld selesai</translation>
    </message>
    <message>
        <source>ARR</source>
        <translation>Pendapatan berulang tahunan</translation>
    </message>
    <message>
        <source>ARR %@</source>
        <translation>%@ per tahun</translation>
    </message>
    <message>
        <source>All-time %@</source>
        <translation>Sepanjang masa %@</translation>
    </message>
    <message>
        <source>All-time revenue</source>
        <translation>Pendapatan sepanjang masa</translation>
    </message>
    <message>
        <source>Behind</source>
        <translation>Tertinggal</translation>
    </message>
    <message>
        <source>Breached</source>
        <translation>Terlampaui</translation>
    </message>
    <message>
        <source>Cards</source>
        <translation>Kartu</translation>
    </message>
    <message>
        <source>Cash in vs out</source>
        <translation>Kas masuk vs keluar</translation>
    </message>
    <message>
        <source>Cash ÷ average monthly costs, if all income stopped</source>
        <translation>Kas ÷ rata-rata biaya bulanan, jika semua pemasukan berhenti</translation>
    </message>
    <message>
        <source>Click to see transactions</source>
        <translation>Klik untuk melihat transaksi</translation>
    </message>
    <message>
        <source>Continue setup</source>
        <translation>Lanjutkan penyiapan</translation>
    </message>
    <message>
        <source>Everything earned since day one</source>
        <translation>Semua yang diperoleh sejak hari pertama</translation>
    </message>
    <message>
        <source>Finish setting up your books</source>
        <translation>Selesaikan penyiapan pembukuan Anda</translation>
    </message>
    <message>
        <source>Fixed amount</source>
        <translation>Jumlah tetap</translation>
    </message>
    <message numerus="yes">
        <source>From %ld recurring items</source>
        <translation>
            <numerusform>Dari %ld item berulang</numerusform>
        </translation>
    </message>
    <message>
        <source>Growth needs 2 years of books</source>
        <translation>Pertumbuhan butuh pembukuan 2 tahun</translation>
    </message>
    <message>
        <source>Growth vs last year</source>
        <translation>Pertumbuhan vs tahun lalu</translation>
    </message>
    <message>
        <source>Healthy</source>
        <translation>Sehat</translation>
    </message>
    <message>
        <source>Holdings at market value</source>
        <translation>Aset investasi pada nilai pasar</translation>
    </message>
    <message>
        <source>Income over the past 12 months</source>
        <translation>Pemasukan 12 bulan terakhir</translation>
    </message>
    <message>
        <source>Last 12 months: %@</source>
        <translation>12 bulan terakhir: %@</translation>
    </message>
    <message>
        <source>MRR</source>
        <translation>Pendapatan berulang bulanan</translation>
    </message>
    <message>
        <source>Met</source>
        <translation>Tercapai</translation>
    </message>
    <message>
        <source>Monthly income from recurring items</source>
        <translation>Pemasukan bulanan dari item berulang</translation>
    </message>
    <message>
        <source>Needs a month of costs</source>
        <translation>Butuh satu bulan biaya</translation>
    </message>
    <message>
        <source>Needs a year of books</source>
        <translation>Butuh pembukuan satu tahun</translation>
    </message>
    <message>
        <source>Needs attention</source>
        <translation>Perlu perhatian</translation>
    </message>
    <message>
        <source>No targets yet. Set one in Goals, like %@ MRR by June.</source>
        <translation>Belum ada target. Buat di Sasaran, misalnya pendapatan berulang bulanan %@ pada Juni.</translation>
    </message>
    <message>
        <source>Not burning · %@ / mo</source>
        <translation>Tidak membakar kas · %@ / bln</translation>
    </message>
    <message>
        <source>On pace</source>
        <translation>Sesuai jalur</translation>
    </message>
    <message>
        <source>Open all</source>
        <translation>Buka semua</translation>
    </message>
    <message>
        <source>Operating cost</source>
        <translation>Beban operasional</translation>
    </message>
    <message>
        <source>Plus cash, less debts</source>
        <translation>Ditambah kas, dikurangi utang</translation>
    </message>
    <message>
        <source>Plus investments</source>
        <translation>Ditambah investasi</translation>
    </message>
    <message>
        <source>Profit (12 mo)</source>
        <translation>Laba (12 bln)</translation>
    </message>
    <message>
        <source>Profit · last 12 months</source>
        <translation>Laba · 12 bulan terakhir</translation>
    </message>
    <message>
        <source>Reporting in %@</source>
        <translation>Pelaporan dalam %@</translation>
    </message>
    <message>
        <source>Revenue</source>
        <translation>Pendapatan</translation>
    </message>
    <message>
        <source>Revenue %@</source>
        <translation>Pendapatan %@</translation>
    </message>
    <message>
        <source>Revenue (12 mo)</source>
        <translation>Pendapatan (12 bln)</translation>
    </message>
    <message>
        <source>Revenue less costs, past 12 months</source>
        <translation>Pendapatan dikurangi biaya, 12 bulan terakhir</translation>
    </message>
    <message>
        <source>Revenue this month against the same month last year</source>
        <translation>Pendapatan bulan ini vs bulan yang sama tahun lalu</translation>
    </message>
    <message>
        <source>Revenue · last 12 months</source>
        <translation>Pendapatan · 12 bulan terakhir</translation>
    </message>
    <message>
        <source>Runway</source>
        <translation>Daya tahan kas</translation>
    </message>
    <message>
        <source>Set your own formula</source>
        <translation>Tetapkan rumus Anda</translation>
    </message>
    <message>
        <source>Show in this tile</source>
        <translation>Tampilkan di petak ini</translation>
    </message>
    <message>
        <source>Since %@</source>
        <translation>Sejak %@</translation>
    </message>
    <message>
        <source>Targets</source>
        <translation>Target</translation>
    </message>
    <message>
        <source>This month against a year ago</source>
        <translation>Bulan ini vs setahun lalu</translation>
    </message>
    <message>
        <source>Total cash</source>
        <translation>Total kas</translation>
    </message>
    <message>
        <source>Where a straight line to the deadline would be today: %@</source>
        <translation>Posisi garis lurus menuju tenggat hari ini: %@</translation>
    </message>
    <message>
        <source>Your formula · click to change</source>
        <translation>Rumus Anda · klik untuk mengubah</translation>
    </message>
    <message>
        <source>by %@</source>
        <translation>paling lambat %@</translation>
    </message>
    <message>
        <source>e.g. 3 × revenue, or 5 × ARR</source>
        <translation>mis. 3 × pendapatan, atau 5 × pendapatan berulang tahunan</translation>
    </message>
    <message>
        <source>plus investments</source>
        <translation>ditambah investasi</translation>
    </message>
    <message>
        <source>prices %@</source>
        <translation>harga %@</translation>
    </message>
    <message>
        <source>vs %@</source>
        <translation>vs %@</translation>
    </message>
    <message>
        <source>%@ is clear for %@.</source>
        <translation>%@ sudah nol untuk %@.</translation>
    </message>
    <message>
        <source>%@ of cash · don’t spend this</source>
        <translation>%@ dari kas · jangan dibelanjakan</translation>
    </message>
    <message>
        <source>%@ of profit</source>
        <translation>%@ dari laba</translation>
    </message>
    <message>
        <source>%@ of profit · %@ shows a loss of %@ so far</source>
        <translation>%@ dari laba · %@ sejauh ini rugi %@</translation>
    </message>
    <message>
        <source>%@ of profit · no profit yet this fiscal year</source>
        <translation>%@ dari laba · belum ada laba tahun buku ini</translation>
    </message>
    <message>
        <source>%@ of profit · paid in %@: %@</source>
        <translation>%@ dari laba · dibayar pada %@: %@</translation>
    </message>
    <message>
        <source>%@ of profit, minus %@ paid</source>
        <translation>%@ dari laba, dikurangi %@ yang dibayar</translation>
    </message>
    <message>
        <source>%@ shows %@: %@ was posted without a tax code</source>
        <translation>%@ menunjukkan %@: %@ dicatat tanpa kode pajak</translation>
    </message>
    <message>
        <source>%@ so far</source>
        <translation>%@ sejauh ini</translation>
    </message>
    <message>
        <source>%@ · %@ had nothing to pay.</source>
        <translation>%@ · %@ tidak ada yang harus dibayar.</translation>
    </message>
    <message>
        <source>%@ · %@ · %@ (%@) went to %@ without a return, so it paid the oldest open return on that account: %@ · %@.</source>
        <translation>%@ · %@ · %@ (%@) masuk ke %@ tanpa SPT, jadi membayar SPT terbuka tertua di akun itu: %@ · %@.</translation>
    </message>
    <message numerus="yes">
        <source>%ld codes</source>
        <translation>
            <numerusform>%ld kode</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld days before it was due</source>
        <translation>
            <numerusform>%ld hari sebelum jatuh tempo</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld periods had nothing to pay.</source>
        <translation>
            <numerusform>%ld periode tidak ada yang harus dibayar.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld returns · </source>
        <translation>
            <numerusform>%ld SPT · </numerusform>
        </translation>
    </message>
    <message>
        <source>A period with nothing charged or reclaimed shows here once it ends.</source>
        <translation>Periode tanpa pajak dipungut atau dikreditkan muncul di sini setelah berakhir.</translation>
    </message>
    <message>
        <source>Add sales tax, VAT or GST, tax on purchases, or withholding. Tag lines with them on invoices, bills and transactions.</source>
        <translation>Tambahkan pajak penjualan, PPN atau GST, pajak atas pembelian, atau pemotongan. Tandai baris faktur, tagihan pembelian, dan transaksi dengannya.</translation>
    </message>
    <message>
        <source>Add the sales tax, VAT or withholding you charge. Returns appear here as you record.</source>
        <translation>Tambahkan pajak penjualan, PPN, atau pemotongan yang Anda kenakan. SPT muncul di sini saat Anda mencatat.</translation>
    </message>
    <message>
        <source>Adds the tax to the card’s balance</source>
        <translation>Menambahkan pajak ke saldo kartu</translation>
    </message>
    <message>
        <source>All of it</source>
        <translation>Semuanya</translation>
    </message>
    <message>
        <source>All years</source>
        <translation>Semua tahun</translation>
    </message>
    <message>
        <source>Amount (%@)</source>
        <translation>Jumlah (%@)</translation>
    </message>
    <message>
        <source>An estimate to plan cash, not tax advice. Paid in %@ starts again at %@ when the next fiscal year begins.</source>
        <translation>Perkiraan untuk merencanakan kas, bukan nasihat pajak. Dibayar pada %@ mulai lagi dari %@ saat tahun buku berikutnya dimulai.</translation>
    </message>
    <message>
        <source>Bank and cash</source>
        <translation>Kas dan bank</translation>
    </message>
    <message>
        <source>Booked as money the owner put in · %@</source>
        <translation>Dicatat sebagai setoran pemilik · %@</translation>
    </message>
    <message>
        <source>Change match…</source>
        <translation>Ubah pencocokan…</translation>
    </message>
    <message>
        <source>Changed since filing</source>
        <translation>Berubah sejak dilaporkan</translation>
    </message>
    <message>
        <source>Collecting</source>
        <translation>Berjalan</translation>
    </message>
    <message>
        <source>Collecting · the period ends %@</source>
        <translation>Berjalan · periode berakhir %@</translation>
    </message>
    <message>
        <source>Couldn’t change the match</source>
        <translation>Tidak dapat mengubah pencocokan</translation>
    </message>
    <message>
        <source>Couldn’t mark the return filed</source>
        <translation>Tidak dapat menandai SPT sebagai dilaporkan</translation>
    </message>
    <message>
        <source>Couldn’t undo the filing</source>
        <translation>Tidak dapat membatalkan pelaporan</translation>
    </message>
    <message>
        <source>Covered</source>
        <translation>Tercukupi</translation>
    </message>
    <message>
        <source>Covered · %@ paid is more than the %@ estimate</source>
        <translation>Tercukupi · %@ yang dibayar melebihi perkiraan %@</translation>
    </message>
    <message numerus="yes">
        <source>Due in %ld days</source>
        <translation>
            <numerusform>Jatuh tempo dalam %ld hari</numerusform>
        </translation>
    </message>
    <message>
        <source>Due in 1 day</source>
        <translation>Jatuh tempo dalam 1 hari</translation>
    </message>
    <message>
        <source>Estimate</source>
        <translation>Perkiraan</translation>
    </message>
    <message>
        <source>Exempt sales</source>
        <translation>Penjualan dibebaskan</translation>
    </message>
    <message>
        <source>Export for accountant</source>
        <translation>Ekspor untuk akuntan</translation>
    </message>
    <message>
        <source>Filed</source>
        <translation>Dilaporkan</translation>
    </message>
    <message>
        <source>Filed %@</source>
        <translation>Dilaporkan %@</translation>
    </message>
    <message>
        <source>Filed %@ with nothing to pay. Entries added since mean the tax office owes you %@. If they belong here, file a correction and record the refund when it comes.</source>
        <translation>Dilaporkan %@ tanpa yang harus dibayar. Entri yang ditambahkan sejak itu berarti kantor pajak berutang %@ kepada Anda. Jika memang termasuk di sini, laporkan pembetulan dan catat pengembaliannya saat diterima.</translation>
    </message>
    <message>
        <source>Filed %@ with nothing to pay. Entries added since put %@ into the period. If they belong here, file a correction with your tax office and pay it.</source>
        <translation>Dilaporkan %@ tanpa yang harus dibayar. Entri yang ditambahkan sejak itu memasukkan %@ ke periode ini. Jika memang termasuk di sini, laporkan pembetulan ke kantor pajak dan bayarlah.</translation>
    </message>
    <message>
        <source>Filed %@ · not paid</source>
        <translation>Dilaporkan %@ · belum dibayar</translation>
    </message>
    <message>
        <source>Filed %@ · nothing to pay</source>
        <translation>Dilaporkan %@ · tidak ada yang dibayar</translation>
    </message>
    <message>
        <source>Filed is for returns sent with nothing paid yet, or nothing to pay.</source>
        <translation>Dilaporkan untuk SPT yang dikirim tanpa pembayaran, atau tanpa yang harus dibayar.</translation>
    </message>
    <message>
        <source>Filed on</source>
        <translation>Dilaporkan pada</translation>
    </message>
    <message>
        <source>Filed on %@</source>
        <translation>Dilaporkan pada %@</translation>
    </message>
    <message>
        <source>Filed · to pay</source>
        <translation>Dilaporkan · untuk dibayar</translation>
    </message>
    <message>
        <source>From lines tagged %@ and everything posted to %@.</source>
        <translation>Dari baris bertanda %@ dan semua yang dicatat ke %@.</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>Mengerti</translation>
    </message>
    <message>
        <source>How it’s calculated</source>
        <translation>Cara menghitungnya</translation>
    </message>
    <message>
        <source>How was it paid?</source>
        <translation>Bagaimana dibayarnya?</translation>
    </message>
    <message>
        <source>Income tax isn’t a code: its rate lives on the Income tax reserve in Summary.</source>
        <translation>Pajak penghasilan bukan kode: tarifnya ada di Cadangan pajak penghasilan pada Ringkasan.</translation>
    </message>
    <message>
        <source>Income tax reserve</source>
        <translation>Cadangan pajak penghasilan</translation>
    </message>
    <message>
        <source>Income tax · estimate</source>
        <translation>Pajak penghasilan · perkiraan</translation>
    </message>
    <message>
        <source>It’s in History, paid.</source>
        <translation>Sudah ada di Riwayat, lunas.</translation>
    </message>
    <message>
        <source>It’s part paid now.</source>
        <translation>Sekarang sudah dibayar sebagian.</translation>
    </message>
    <message>
        <source>Kelvo works out tax from what you record. It isn’t tax advice: check returns with your accountant or tax office before you file.</source>
        <translation>Kelvo menghitung pajak dari yang Anda catat. Ini bukan nasihat pajak: periksa SPT dengan akuntan atau kantor pajak Anda sebelum melaporkannya.</translation>
    </message>
    <message>
        <source>Mark as filed…</source>
        <translation>Tandai sudah dilaporkan…</translation>
    </message>
    <message>
        <source>Mark correction filed</source>
        <translation>Tandai pembetulan dilaporkan</translation>
    </message>
    <message>
        <source>Mark correction filed…</source>
        <translation>Tandai pembetulan dilaporkan…</translation>
    </message>
    <message>
        <source>Mark it filed in History</source>
        <translation>Tandai dilaporkan di Riwayat</translation>
    </message>
    <message>
        <source>Matched</source>
        <translation>Dicocokkan</translation>
    </message>
    <message>
        <source>Matched automatically</source>
        <translation>Dicocokkan otomatis</translation>
    </message>
    <message>
        <source>Matches %@: %@ in the account.</source>
        <translation>Cocok dengan %@: %@ di akun.</translation>
    </message>
    <message>
        <source>Net owed</source>
        <translation>Terutang bersih</translation>
    </message>
    <message>
        <source>Net owed now</source>
        <translation>Terutang bersih sekarang</translation>
    </message>
    <message>
        <source>Next due</source>
        <translation>Jatuh tempo berikutnya</translation>
    </message>
    <message>
        <source>Next [due date]</source>
        <translation>Jatuh tempo</translation>
    </message>
    <message>
        <source>No bank entry is made. The tax account is cleared against the account you choose.</source>
        <translation>Tidak ada entri bank yang dibuat. Akun pajak dinolkan terhadap akun yang Anda pilih.</translation>
    </message>
    <message>
        <source>No paid returns here</source>
        <translation>Tidak ada SPT lunas di sini</translation>
    </message>
    <message>
        <source>No payment has gone to %@ since %@. Record it with Record payment, or pick Paid outside these books.</source>
        <translation>Tidak ada pembayaran ke %@ sejak %@. Catat dengan Catat pembayaran, atau pilih Dibayar di luar pembukuan ini.</translation>
    </message>
    <message>
        <source>No periods without tax here</source>
        <translation>Tidak ada periode tanpa pajak di sini</translation>
    </message>
    <message>
        <source>No returns are marked filed</source>
        <translation>Tidak ada SPT yang ditandai dilaporkan</translation>
    </message>
    <message>
        <source>No returns in this year</source>
        <translation>Tidak ada SPT pada tahun ini</translation>
    </message>
    <message>
        <source>No returns yet</source>
        <translation>Belum ada SPT</translation>
    </message>
    <message>
        <source>No tax codes yet</source>
        <translation>Belum ada kode pajak</translation>
    </message>
    <message>
        <source>No taxes set up yet</source>
        <translation>Belum ada pajak yang diatur</translation>
    </message>
    <message>
        <source>Not paid yet</source>
        <translation>Belum dibayar</translation>
    </message>
    <message>
        <source>Nothing here yet</source>
        <translation>Belum ada apa pun di sini</translation>
    </message>
    <message>
        <source>Nothing to export yet: returns appear once a tax code is used.</source>
        <translation>Belum ada yang bisa diekspor: SPT muncul setelah kode pajak digunakan.</translation>
    </message>
    <message>
        <source>Nothing to pay</source>
        <translation>Tidak ada yang dibayar</translation>
    </message>
    <message>
        <source>Nothing to pay · not marked filed</source>
        <translation>Tidak ada yang dibayar · belum ditandai dilaporkan</translation>
    </message>
    <message>
        <source>Nothing to set aside</source>
        <translation>Tidak ada yang perlu disisihkan</translation>
    </message>
    <message>
        <source>Nothing to set aside · %@ shows a loss of %@ so far</source>
        <translation>Tidak ada yang perlu disisihkan · %@ sejauh ini rugi %@</translation>
    </message>
    <message>
        <source>Nothing to set aside · no profit yet this fiscal year</source>
        <translation>Tidak ada yang perlu disisihkan · belum ada laba tahun buku ini</translation>
    </message>
    <message>
        <source>Nothing was charged or reclaimed in this period, so it is filed as a nil return. Nothing is posted.</source>
        <translation>Tidak ada pajak dipungut atau dikreditkan pada periode ini, jadi dilaporkan sebagai SPT nihil. Tidak ada yang dicatat.</translation>
    </message>
    <message>
        <source>Open entry</source>
        <translation>Buka entri</translation>
    </message>
    <message>
        <source>Open payment entry</source>
        <translation>Buka entri pembayaran</translation>
    </message>
    <message>
        <source>Open the reserve</source>
        <translation>Buka cadangan</translation>
    </message>
    <message>
        <source>Owed</source>
        <translation>Terutang</translation>
    </message>
    <message>
        <source>Owed back now</source>
        <translation>Dikembalikan sekarang</translation>
    </message>
    <message>
        <source>Owed back to you</source>
        <translation>Dikembalikan kepada Anda</translation>
    </message>
    <message>
        <source>Owed now</source>
        <translation>Terutang sekarang</translation>
    </message>
    <message>
        <source>Paid %@.</source>
        <translation>Dibayar %@.</translation>
    </message>
    <message>
        <source>Paid (matched automatically)</source>
        <translation>Dibayar (dicocokkan otomatis)</translation>
    </message>
    <message>
        <source>Paid and filed returns move to History. Last paid: %@ · %@ on %@.</source>
        <translation>SPT yang lunas dan dilaporkan pindah ke Riwayat. Terakhir dibayar: %@ · %@ pada %@.</translation>
    </message>
    <message>
        <source>Paid in %@</source>
        <translation>Dibayar pada %@</translation>
    </message>
    <message>
        <source>Paid in %@ (%@)</source>
        <translation>Dibayar pada %@ (%@)</translation>
    </message>
    <message>
        <source>Paid outside these books</source>
        <translation>Dibayar di luar pembukuan ini</translation>
    </message>
    <message>
        <source>Paid personally by an owner</source>
        <translation>Dibayar pribadi oleh pemilik</translation>
    </message>
    <message>
        <source>Payments withheld on</source>
        <translation>Pembayaran yang dipotong</translation>
    </message>
    <message>
        <source>Period ended</source>
        <translation>Periode berakhir</translation>
    </message>
    <message>
        <source>Period ends</source>
        <translation>Periode berakhir pada</translation>
    </message>
    <message>
        <source>Pick another year, or show all years.</source>
        <translation>Pilih tahun lain, atau tampilkan semua tahun.</translation>
    </message>
    <message>
        <source>Pick the entry that paid it.</source>
        <translation>Pilih entri yang membayarnya.</translation>
    </message>
    <message>
        <source>Posts nowhere</source>
        <translation>Tidak dicatat ke mana pun</translation>
    </message>
    <message>
        <source>Posts to %@</source>
        <translation>Dicatat ke %@</translation>
    </message>
    <message>
        <source>Prepared %@ from the books. The line-by-line detail is in the CSV file with the same name.</source>
        <translation>Disiapkan %@ dari pembukuan. Rincian per baris ada di berkas CSV dengan nama yang sama.</translation>
    </message>
    <message>
        <source>Profit this fiscal year</source>
        <translation>Laba tahun buku ini</translation>
    </message>
    <message>
        <source>Q%ld %@</source>
        <translation>K%ld %@</translation>
    </message>
    <message>
        <source>Rates are what you set in Tax codes.</source>
        <translation>Tarif sesuai yang Anda atur di Kode pajak.</translation>
    </message>
    <message>
        <source>Ready to pay</source>
        <translation>Siap dibayar</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>Diterima</translation>
    </message>
    <message>
        <source>Received %@</source>
        <translation>Diterima %@</translation>
    </message>
    <message>
        <source>Received so far</source>
        <translation>Diterima sejauh ini</translation>
    </message>
    <message>
        <source>Refunded</source>
        <translation>Dikembalikan</translation>
    </message>
    <message>
        <source>Returns move here once they are paid in full.</source>
        <translation>SPT pindah ke sini setelah dibayar penuh.</translation>
    </message>
    <message>
        <source>Returns you pay or mark as filed move here, with periods that had nothing to pay.</source>
        <translation>SPT yang Anda bayar atau tandai dilaporkan pindah ke sini, bersama periode yang tidak ada yang harus dibayar.</translation>
    </message>
    <message>
        <source>Same amount</source>
        <translation>Jumlah sama</translation>
    </message>
    <message>
        <source>See them in History</source>
        <translation>Lihat di Riwayat</translation>
    </message>
    <message>
        <source>Set aside</source>
        <translation>Disisihkan</translation>
    </message>
    <message>
        <source>Someone else paid</source>
        <translation>Dibayar pihak lain</translation>
    </message>
    <message>
        <source>Stays in To pay until you record the payment.</source>
        <translation>Tetap di Untuk dibayar sampai Anda mencatat pembayarannya.</translation>
    </message>
    <message>
        <source>Still owed back</source>
        <translation>Masih akan dikembalikan</translation>
    </message>
    <message>
        <source>Still owed back after this</source>
        <translation>Masih akan dikembalikan setelah ini</translation>
    </message>
    <message>
        <source>Still to pay</source>
        <translation>Masih harus dibayar</translation>
    </message>
    <message>
        <source>Still to set aside</source>
        <translation>Masih perlu disisihkan</translation>
    </message>
    <message>
        <source>Tax account: %@. Codes: %@.</source>
        <translation>Akun pajak: %@. Kode: %@.</translation>
    </message>
    <message>
        <source>Tax codes</source>
        <translation>Kode pajak</translation>
    </message>
    <message>
        <source>Tax collected</source>
        <translation>Pajak dipungut</translation>
    </message>
    <message>
        <source>Tax on a loss</source>
        <translation>Pajak atas rugi</translation>
    </message>
    <message>
        <source>Tax paid on purchases</source>
        <translation>Pajak dibayar atas pembelian</translation>
    </message>
    <message>
        <source>Taxable purchases</source>
        <translation>Pembelian kena pajak</translation>
    </message>
    <message>
        <source>Taxable sales</source>
        <translation>Penjualan kena pajak</translation>
    </message>
    <message>
        <source>That’s more than the tax office owes you on this return.</source>
        <translation>Itu melebihi yang harus dikembalikan kantor pajak untuk SPT ini.</translation>
    </message>
    <message>
        <source>That’s more than this return owes. The rest stays as a credit on %@.</source>
        <translation>Itu melebihi yang terutang pada SPT ini. Sisanya tetap sebagai kredit di %@.</translation>
    </message>
    <message>
        <source>The income tax settings changed meanwhile</source>
        <translation>Pengaturan pajak penghasilan berubah sementara itu</translation>
    </message>
    <message>
        <source>The payment is already in my books</source>
        <translation>Pembayarannya sudah ada di pembukuan saya</translation>
    </message>
    <message>
        <source>The payment reminder for %@ is on your Calendar.</source>
        <translation>Pengingat pembayaran untuk %@ ada di Kalender Anda.</translation>
    </message>
    <message>
        <source>The rate or the amount paid was changed elsewhere after this panel opened. Save yours over it?</source>
        <translation>Tarif atau jumlah yang dibayar diubah di tempat lain setelah panel ini dibuka. Simpan milik Anda di atasnya?</translation>
    </message>
    <message>
        <source>This payment reached %@ without a return, so Kelvo applied it to the oldest open return on that account.</source>
        <translation>Pembayaran ini masuk ke %@ tanpa SPT, jadi Kelvo menerapkannya ke SPT terbuka tertua di akun itu.</translation>
    </message>
    <message>
        <source>Undo filing</source>
        <translation>Batalkan pelaporan</translation>
    </message>
    <message>
        <source>Your rate (%)</source>
        <translation>Tarif Anda (%)</translation>
    </message>
    <message>
        <source>all back</source>
        <translation>semua kembali</translation>
    </message>
    <message>
        <source>due [date]</source>
        <translation>jatuh tempo</translation>
    </message>
    <message>
        <source>estimate</source>
        <translation>perkiraan</translation>
    </message>
    <message>
        <source>filed %@ with %@</source>
        <translation>dilaporkan %@ dengan %@</translation>
    </message>
    <message>
        <source>filed [date]</source>
        <translation>dilaporkan</translation>
    </message>
    <message>
        <source>in part</source>
        <translation>sebagian</translation>
    </message>
    <message>
        <source>late</source>
        <translation>terlambat</translation>
    </message>
    <message>
        <source>left of %@</source>
        <translation>tersisa dari %@</translation>
    </message>
    <message>
        <source>met</source>
        <translation>tepat waktu</translation>
    </message>
    <message>
        <source>no deadline tracked</source>
        <translation>tidak ada tenggat yang dilacak</translation>
    </message>
    <message>
        <source>no return</source>
        <translation>tanpa SPT</translation>
    </message>
    <message>
        <source>not marked filed</source>
        <translation>belum ditandai dilaporkan</translation>
    </message>
    <message>
        <source>not yet</source>
        <translation>belum</translation>
    </message>
    <message>
        <source>nothing due</source>
        <translation>tidak ada yang jatuh tempo</translation>
    </message>
    <message>
        <source>nothing else due yet</source>
        <translation>belum ada yang lain jatuh tempo</translation>
    </message>
    <message>
        <source>on the day it was due</source>
        <translation>pada hari jatuh tempo</translation>
    </message>
    <message>
        <source>paid [date]</source>
        <translation>dibayar</translation>
    </message>
    <message>
        <source>paid before these books</source>
        <translation>dibayar sebelum pembukuan ini</translation>
    </message>
    <message>
        <source>received</source>
        <translation>diterima</translation>
    </message>
    <message>
        <source>return monthly, due the %@ after the month</source>
        <translation>SPT bulanan, jatuh tempo tanggal %@ setelah bulan berakhir</translation>
    </message>
    <message>
        <source>return quarterly, due the %@ after the quarter</source>
        <translation>SPT triwulanan, jatuh tempo tanggal %@ setelah triwulan berakhir</translation>
    </message>
    <message>
        <source>return yearly, due %@</source>
        <translation>SPT tahunan, jatuh tempo %@</translation>
    </message>
    <message>
        <source>so far</source>
        <translation>sejauh ini</translation>
    </message>
    <message>
        <source>was due</source>
        <translation>sudah jatuh tempo</translation>
    </message>
    <message>
        <source>was due %@</source>
        <translation>jatuh tempo %@</translation>
    </message>
    <message>
        <source>your rate · %@</source>
        <translation>tarif Anda · %@</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Baris</translation>
    </message>
    <message>
        <source>%@ is in a closed period (closed through %@). Ask for a date after it, or reopen the period in Settings.</source>
        <translation>%@ ada dalam periode tertutup (ditutup sampai %@). Minta tanggal setelahnya, atau buka kembali periode di Pengaturan.</translation>
    </message>
    <message>
        <source>%@ is off for %@ in Settings → AI agents, in every chat mode.</source>
        <translation>%@ dinonaktifkan untuk %@ di Pengaturan → Agen AI, di setiap mode obrolan.</translation>
    </message>
    <message>
        <source>%@ may handle bookkeeping differently from larger models. Check what it changes; everything can be undone in Activity.</source>
        <translation>%@ mungkin menangani pembukuan secara berbeda dari model yang lebih besar. Periksa apa yang diubahnya; semuanya bisa diurungkan di Aktivitas.</translation>
    </message>
    <message>
        <source>%@: read only</source>
        <translation>%@: hanya baca</translation>
    </message>
    <message>
        <source>%@’s monthly limit reached</source>
        <translation>Batas bulanan %@ tercapai</translation>
    </message>
    <message numerus="yes">
        <source>%ld d late</source>
        <translation>
            <numerusform>telat %ld hr</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld failed</source>
        <translation>
            <numerusform>%ld gagal</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld more entries posted in this reply</source>
        <translation>
            <numerusform>%ld entri lain diposting dalam balasan ini</numerusform>
        </translation>
    </message>
    <message>
        <source>%ld of %ld shown · oldest first</source>
        <translation>%ld dari %ld ditampilkan · terlama dulu</translation>
    </message>
    <message numerus="yes">
        <source>+%ld more lines</source>
        <translation>
            <numerusform>+%ld baris lagi</numerusform>
        </translation>
    </message>
    <message>
        <source>Acts within Settings → AI agents · undo in Activity</source>
        <translation>Bertindak dalam batas Pengaturan → Agen AI · urungkan di Aktivitas</translation>
    </message>
    <message>
        <source>Acts within what Settings → AI agents allows. Every change can be undone in Activity.</source>
        <translation>Bertindak sebatas yang diizinkan Pengaturan → Agen AI. Setiap perubahan bisa diurungkan di Aktivitas.</translation>
    </message>
    <message>
        <source>Add or manage models…</source>
        <translation>Tambah atau kelola model…</translation>
    </message>
    <message>
        <source>App and model</source>
        <translation>Aplikasi dan model</translation>
    </message>
    <message>
        <source>Applies to this chat. Other AI apps connected to these books follow Settings only.</source>
        <translation>Berlaku untuk obrolan ini. Aplikasi AI lain yang terhubung ke pembukuan ini hanya mengikuti Pengaturan.</translation>
    </message>
    <message>
        <source>Approved by you at %@</source>
        <translation>Anda setujui pukul %@</translation>
    </message>
    <message>
        <source>Approved · %@</source>
        <translation>Disetujui · %@</translation>
    </message>
    <message>
        <source>Approved · bill entered</source>
        <translation>Disetujui · tagihan pembelian dicatat</translation>
    </message>
    <message>
        <source>Approved · entry posted</source>
        <translation>Disetujui · entri diposting</translation>
    </message>
    <message>
        <source>Approved · invoice issued</source>
        <translation>Disetujui · faktur diterbitkan</translation>
    </message>
    <message>
        <source>Ask a follow-up…</source>
        <translation>Ajukan pertanyaan lanjutan…</translation>
    </message>
    <message>
        <source>Ask about your books… type @ to mention an account or contact</source>
        <translation>Tanyakan tentang pembukuan Anda… ketik @ untuk menyebut akun atau kontak</translation>
    </message>
    <message>
        <source>Ask anything about %@</source>
        <translation>Tanyakan apa saja tentang %@</translation>
    </message>
    <message>
        <source>Ask only</source>
        <translation>Hanya tanya</translation>
    </message>
    <message>
        <source>Asks first, in every mode: %@</source>
        <translation>Bertanya dulu, di setiap mode: %@</translation>
    </message>
    <message>
        <source>Attach a file: a receipt, an invoice PDF or a bank statement</source>
        <translation>Lampirkan file: struk, faktur PDF, atau rekening koran</translation>
    </message>
    <message>
        <source>Attach files</source>
        <translation>Lampirkan file</translation>
    </message>
    <message>
        <source>Attached a file</source>
        <translation>Melampirkan file</translation>
    </message>
    <message>
        <source>Attaching a file</source>
        <translation>Melampirkan file</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Otomatis</translation>
    </message>
    <message>
        <source>Bill entered</source>
        <translation>Tagihan pembelian dicatat</translation>
    </message>
    <message>
        <source>Can’t undo: %@</source>
        <translation>Tidak bisa diurungkan: %@</translation>
    </message>
    <message>
        <source>Changes it made before you stopped stay.</source>
        <translation>Perubahan yang dibuatnya sebelum Anda hentikan tetap ada.</translation>
    </message>
    <message>
        <source>Chat mode</source>
        <translation>Mode obrolan</translation>
    </message>
    <message>
        <source>Chats you have here are kept for these books.</source>
        <translation>Obrolan Anda di sini disimpan untuk pembukuan ini.</translation>
    </message>
    <message>
        <source>Checked goals and budgets</source>
        <translation>Memeriksa target dan anggaran</translation>
    </message>
    <message>
        <source>Checked recent changes</source>
        <translation>Memeriksa perubahan terbaru</translation>
    </message>
    <message>
        <source>Checked tax</source>
        <translation>Memeriksa pajak</translation>
    </message>
    <message>
        <source>Checked what’s coming up</source>
        <translation>Memeriksa yang akan datang</translation>
    </message>
    <message>
        <source>Checking goals and budgets</source>
        <translation>Memeriksa target dan anggaran</translation>
    </message>
    <message>
        <source>Checking recent changes</source>
        <translation>Memeriksa perubahan terbaru</translation>
    </message>
    <message>
        <source>Checking tax</source>
        <translation>Memeriksa pajak</translation>
    </message>
    <message>
        <source>Checking what’s coming up</source>
        <translation>Memeriksa yang akan datang</translation>
    </message>
    <message>
        <source>Choose a model below, or add one in Settings → AI agents.</source>
        <translation>Pilih model di bawah, atau tambahkan di Pengaturan → Agen AI.</translation>
    </message>
    <message>
        <source>Close (Ctrl+J)</source>
        <translation>Tutup (Ctrl+J)</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Disalin</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Salin</translation>
    </message>
    <message>
        <source>Copy as CSV</source>
        <translation>Salin sebagai CSV</translation>
    </message>
    <message>
        <source>Couldn’t approve · nothing changed</source>
        <translation>Tidak bisa disetujui · tidak ada yang berubah</translation>
    </message>
    <message>
        <source>Couldn’t finish: %@</source>
        <translation>Tidak bisa selesai: %@</translation>
    </message>
    <message>
        <source>Couldn’t make the change · nothing changed</source>
        <translation>Tidak bisa membuat perubahan · tidak ada yang berubah</translation>
    </message>
    <message>
        <source>Couldn’t make the invoice · nothing changed</source>
        <translation>Tidak bisa membuat faktur · tidak ada yang berubah</translation>
    </message>
    <message>
        <source>Couldn’t post · nothing changed</source>
        <translation>Tidak bisa diposting · tidak ada yang berubah</translation>
    </message>
    <message>
        <source>Couldn’t record the trade</source>
        <translation>Tidak bisa mencatat transaksi efek</translation>
    </message>
    <message>
        <source>Declined by you at %@ · the AI is told</source>
        <translation>Anda tolak pukul %@ · AI diberi tahu</translation>
    </message>
    <message>
        <source>Declined by you at %@ · the draft was deleted</source>
        <translation>Anda tolak pukul %@ · draf dihapus</translation>
    </message>
    <message>
        <source>Declined · nothing changed</source>
        <translation>Ditolak · tidak ada yang berubah</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Bawaan</translation>
    </message>
    <message>
        <source>Delete chat</source>
        <translation>Hapus obrolan</translation>
    </message>
    <message>
        <source>Draft %@</source>
        <translation>Draf %@</translation>
    </message>
    <message>
        <source>Draft bill</source>
        <translation>Draf tagihan pembelian</translation>
    </message>
    <message>
        <source>Draft entry</source>
        <translation>Draf entri</translation>
    </message>
    <message>
        <source>Draft invoice</source>
        <translation>Draf faktur</translation>
    </message>
    <message>
        <source>Draft reminders</source>
        <translation>Buat draf pengingat</translation>
    </message>
    <message>
        <source>Draft short payment reminders for the overdue invoices, oldest first.</source>
        <translation>Buat draf pengingat pembayaran singkat untuk faktur yang terlambat, yang terlama dulu.</translation>
    </message>
    <message>
        <source>Drafted an entry</source>
        <translation>Membuat draf entri</translation>
    </message>
    <message>
        <source>Drafted an invoice or bill</source>
        <translation>Membuat draf faktur atau tagihan pembelian</translation>
    </message>
    <message>
        <source>Drafting an entry</source>
        <translation>Membuat draf entri</translation>
    </message>
    <message>
        <source>Drafting an invoice or bill</source>
        <translation>Membuat draf faktur atau tagihan pembelian</translation>
    </message>
    <message>
        <source>Due %@</source>
        <translation>Jatuh tempo %@</translation>
    </message>
    <message>
        <source>Earlier</source>
        <translation>Sebelumnya</translation>
    </message>
    <message>
        <source>Earlier chats</source>
        <translation>Obrolan sebelumnya</translation>
    </message>
    <message>
        <source>Effort</source>
        <translation>Upaya</translation>
    </message>
    <message>
        <source>Entry posted</source>
        <translation>Entri diposting</translation>
    </message>
    <message>
        <source>Esc stops · the reply so far is kept</source>
        <translation>Esc menghentikan · balasan sejauh ini disimpan</translation>
    </message>
    <message>
        <source>Every change waits for your Approve</source>
        <translation>Setiap perubahan menunggu persetujuan Anda</translation>
    </message>
    <message>
        <source>Every change waits in the chat for Approve or Decline.</source>
        <translation>Setiap perubahan menunggu di obrolan untuk Setujui atau Tolak.</translation>
    </message>
    <message>
        <source>Export the profit and loss from %@ to %@ as a PDF.</source>
        <translation>Ekspor laporan laba rugi dari %@ sampai %@ sebagai PDF.</translation>
    </message>
    <message>
        <source>For %@</source>
        <translation>Untuk %@</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Tinggi</translation>
    </message>
    <message>
        <source>Higher effort thinks longer and uses more of your limit.</source>
        <translation>Upaya lebih tinggi berpikir lebih lama dan memakai lebih banyak batas Anda.</translation>
    </message>
    <message>
        <source>Imported a statement</source>
        <translation>Mengimpor rekening koran</translation>
    </message>
    <message>
        <source>Importing a statement</source>
        <translation>Mengimpor rekening koran</translation>
    </message>
    <message>
        <source>Invoice issued</source>
        <translation>Faktur diterbitkan</translation>
    </message>
    <message>
        <source>Issued %@</source>
        <translation>Diterbitkan %@</translation>
    </message>
    <message>
        <source>Jump to latest</source>
        <translation>Lompat ke terbaru</translation>
    </message>
    <message>
        <source>Jump to latest · writing</source>
        <translation>Lompat ke terbaru · sedang menulis</translation>
    </message>
    <message numerus="yes">
        <source>Kept %ld days on this computer · change in Settings</source>
        <translation>
            <numerusform>Disimpan %ld hari di komputer ini · ubah di Pengaturan</numerusform>
        </translation>
    </message>
    <message>
        <source>Kept on this computer until you clear them</source>
        <translation>Disimpan di komputer ini sampai Anda menghapusnya</translation>
    </message>
    <message>
        <source>Look at the attached files.</source>
        <translation>Lihat file yang dilampirkan.</translation>
    </message>
    <message>
        <source>Looked at accounts</source>
        <translation>Melihat akun</translation>
    </message>
    <message>
        <source>Looked at contacts</source>
        <translation>Melihat kontak</translation>
    </message>
    <message>
        <source>Looked at invoices and bills</source>
        <translation>Melihat faktur dan tagihan pembelian</translation>
    </message>
    <message>
        <source>Looking at accounts</source>
        <translation>Melihat akun</translation>
    </message>
    <message>
        <source>Looking at contacts</source>
        <translation>Melihat kontak</translation>
    </message>
    <message>
        <source>Looking at invoices and bills</source>
        <translation>Melihat faktur dan tagihan pembelian</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Rendah</translation>
    </message>
    <message>
        <source>Made a PDF</source>
        <translation>Membuat PDF</translation>
    </message>
    <message>
        <source>Made an invoice for the sale</source>
        <translation>Membuat faktur untuk penjualan</translation>
    </message>
    <message>
        <source>Make an invoice</source>
        <translation>Buat faktur</translation>
    </message>
    <message>
        <source>Make an invoice for the sale %@ that replaces it, so the income counts once.</source>
        <translation>Buat faktur untuk penjualan %@ yang menggantikannya, agar pendapatan dihitung sekali.</translation>
    </message>
    <message>
        <source>Making a PDF</source>
        <translation>Membuat PDF</translation>
    </message>
    <message>
        <source>Making an invoice for the sale</source>
        <translation>Membuat faktur untuk penjualan</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Sedang</translation>
    </message>
    <message>
        <source>Mention an account or contact</source>
        <translation>Sebut akun atau kontak</translation>
    </message>
    <message>
        <source>Model name, e.g. gpt-5-codex</source>
        <translation>Nama model, mis. gpt-5-codex</translation>
    </message>
    <message>
        <source>Needs permission</source>
        <translation>Perlu izin</translation>
    </message>
    <message>
        <source>New chat</source>
        <translation>Obrolan baru</translation>
    </message>
    <message>
        <source>No bill is overdue now.</source>
        <translation>Tidak ada tagihan pembelian yang terlambat saat ini.</translation>
    </message>
    <message>
        <source>No chat matches.</source>
        <translation>Tidak ada obrolan yang cocok.</translation>
    </message>
    <message>
        <source>No longer available</source>
        <translation>Tidak tersedia lagi</translation>
    </message>
    <message>
        <source>No longer waiting</source>
        <translation>Tidak menunggu lagi</translation>
    </message>
    <message>
        <source>No matching account or contact</source>
        <translation>Tidak ada akun atau kontak yang cocok</translation>
    </message>
    <message>
        <source>Not available for the same reason.</source>
        <translation>Tidak tersedia karena alasan yang sama.</translation>
    </message>
    <message>
        <source>Not available: Settings → AI agents lets %@ read only.</source>
        <translation>Tidak tersedia: Pengaturan → Agen AI hanya mengizinkan %@ membaca.</translation>
    </message>
    <message>
        <source>Nothing is overdue now.</source>
        <translation>Tidak ada yang terlambat saat ini.</translation>
    </message>
    <message>
        <source>Nothing was sent, and nothing in your books changed.</source>
        <translation>Tidak ada yang dikirim, dan tidak ada yang berubah di pembukuan Anda.</translation>
    </message>
    <message>
        <source>Off, in every mode: %@</source>
        <translation>Nonaktif di setiap mode: %@</translation>
    </message>
    <message>
        <source>Off: none</source>
        <translation>Nonaktif: tidak ada</translation>
    </message>
    <message>
        <source>Open AI agents settings</source>
        <translation>Buka pengaturan agen AI</translation>
    </message>
    <message>
        <source>Open AI agents settings…</source>
        <translation>Buka pengaturan agen AI…</translation>
    </message>
    <message>
        <source>Open in Bills</source>
        <translation>Buka di Tagihan pembelian</translation>
    </message>
    <message>
        <source>Open in Invoices</source>
        <translation>Buka di Faktur</translation>
    </message>
    <message>
        <source>Open report</source>
        <translation>Buka laporan</translation>
    </message>
    <message>
        <source>Overdue bills</source>
        <translation>Tagihan pembelian terlambat</translation>
    </message>
    <message>
        <source>Overdue invoices</source>
        <translation>Faktur terlambat</translation>
    </message>
    <message>
        <source>Raise the limit</source>
        <translation>Naikkan batas</translation>
    </message>
    <message>
        <source>Ran a report</source>
        <translation>Menjalankan laporan</translation>
    </message>
    <message>
        <source>Read a ledger</source>
        <translation>Membaca buku besar</translation>
    </message>
    <message>
        <source>Read key figures</source>
        <translation>Membaca angka utama</translation>
    </message>
    <message>
        <source>Read profit and loss</source>
        <translation>Membaca laporan laba rugi</translation>
    </message>
    <message>
        <source>Read the balance sheet</source>
        <translation>Membaca neraca</translation>
    </message>
    <message>
        <source>Read the forecast</source>
        <translation>Membaca proyeksi</translation>
    </message>
    <message>
        <source>Read the guide</source>
        <translation>Membaca panduan</translation>
    </message>
    <message>
        <source>Read the overview</source>
        <translation>Membaca ikhtisar</translation>
    </message>
    <message>
        <source>Reading a ledger</source>
        <translation>Membaca buku besar</translation>
    </message>
    <message>
        <source>Reading key figures</source>
        <translation>Membaca angka utama</translation>
    </message>
    <message>
        <source>Reading profit and loss</source>
        <translation>Membaca laporan laba rugi</translation>
    </message>
    <message>
        <source>Reading the balance sheet</source>
        <translation>Membaca neraca</translation>
    </message>
    <message>
        <source>Reading the forecast</source>
        <translation>Membaca proyeksi</translation>
    </message>
    <message>
        <source>Reading the guide</source>
        <translation>Membaca panduan</translation>
    </message>
    <message>
        <source>Reading the overview</source>
        <translation>Membaca ikhtisar</translation>
    </message>
    <message>
        <source>Reads and answers. Nothing in the books can change.</source>
        <translation>Membaca dan menjawab. Tidak ada yang bisa berubah di pembukuan.</translation>
    </message>
    <message>
        <source>Reads only · nothing in the books can change</source>
        <translation>Hanya membaca · tidak ada yang bisa berubah di pembukuan</translation>
    </message>
    <message>
        <source>Recorded a payment</source>
        <translation>Mencatat pembayaran</translation>
    </message>
    <message>
        <source>Recorded a trade</source>
        <translation>Mencatat transaksi efek</translation>
    </message>
    <message>
        <source>Recorded transactions</source>
        <translation>Mencatat transaksi</translation>
    </message>
    <message>
        <source>Recording a payment</source>
        <translation>Mencatat pembayaran</translation>
    </message>
    <message>
        <source>Recording a trade</source>
        <translation>Mencatat transaksi efek</translation>
    </message>
    <message>
        <source>Recording transactions</source>
        <translation>Mencatat transaksi</translation>
    </message>
    <message>
        <source>Remove what changed first, or decline.</source>
        <translation>Hapus dulu yang berubah, atau tolak.</translation>
    </message>
    <message>
        <source>Replaced by invoice %@, so the income counts once</source>
        <translation>Digantikan faktur %@, agar pendapatan dihitung sekali</translation>
    </message>
    <message>
        <source>Replaces %@, now voided, so the income counts once</source>
        <translation>Menggantikan %@, kini dibatalkan, agar pendapatan dihitung sekali</translation>
    </message>
    <message>
        <source>Resets %@</source>
        <translation>Direset %@</translation>
    </message>
    <message>
        <source>Results vary by model: larger ones are more careful with your books.</source>
        <translation>Hasil berbeda menurut model: model yang lebih besar lebih cermat dengan pembukuan Anda.</translation>
    </message>
    <message>
        <source>Running a report</source>
        <translation>Menjalankan laporan</translation>
    </message>
    <message>
        <source>Runs %@ on this computer with your own sign-in, connected to these books over MCP.</source>
        <translation>Menjalankan %@ di komputer ini dengan akun Anda sendiri, terhubung ke pembukuan ini lewat MCP.</translation>
    </message>
    <message>
        <source>Runs %@ on this computer. Nothing leaves it.</source>
        <translation>Menjalankan %@ di komputer ini. Tidak ada yang keluar darinya.</translation>
    </message>
    <message>
        <source>Sale recorded</source>
        <translation>Penjualan dicatat</translation>
    </message>
    <message>
        <source>Saved a contact</source>
        <translation>Menyimpan kontak</translation>
    </message>
    <message>
        <source>Saving a contact</source>
        <translation>Menyimpan kontak</translation>
    </message>
    <message>
        <source>Search chats</source>
        <translation>Cari obrolan</translation>
    </message>
    <message>
        <source>Searched entries</source>
        <translation>Mencari entri</translation>
    </message>
    <message>
        <source>Searching entries</source>
        <translation>Mencari entri</translation>
    </message>
    <message>
        <source>See Activity</source>
        <translation>Lihat Aktivitas</translation>
    </message>
    <message>
        <source>Sees: %@ · %@</source>
        <translation>Melihat: %@ · %@</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Kirim</translation>
    </message>
    <message>
        <source>Set by Settings → AI agents · read only</source>
        <translation>Ditetapkan oleh Pengaturan → Agen AI · hanya baca</translation>
    </message>
    <message>
        <source>Stop (Esc)</source>
        <translation>Hentikan (Esc)</translation>
    </message>
    <message>
        <source>Stopped by you.</source>
        <translation>Dihentikan oleh Anda.</translation>
    </message>
    <message>
        <source>The books moved on: %@ has a payment now.</source>
        <translation>Pembukuan sudah berubah: %@ kini punya pembayaran.</translation>
    </message>
    <message>
        <source>The only mode Settings allows now.</source>
        <translation>Satu-satunya mode yang diizinkan Pengaturan sekarang.</translation>
    </message>
    <message>
        <source>The reply stopped before its next step.</source>
        <translation>Balasan berhenti sebelum langkah berikutnya.</translation>
    </message>
    <message>
        <source>Thinking</source>
        <translation>Pemikiran</translation>
    </message>
    <message>
        <source>Thinking…</source>
        <translation>Berpikir…</translation>
    </message>
    <message>
        <source>This chat · %@</source>
        <translation>Obrolan ini · %@</translation>
    </message>
    <message>
        <source>This key has used %@ of its %@ limit this month.</source>
        <translation>Kunci ini sudah memakai %@ dari batas %@ bulan ini.</translation>
    </message>
    <message>
        <source>Thought it through</source>
        <translation>Sudah dipikirkan</translation>
    </message>
    <message>
        <source>Undone by you at %@ · still in Activity</source>
        <translation>Anda urungkan pukul %@ · masih ada di Aktivitas</translation>
    </message>
    <message>
        <source>Undone since · still in Activity</source>
        <translation>Sudah diurungkan · masih ada di Aktivitas</translation>
    </message>
    <message>
        <source>Undone · removed from the books</source>
        <translation>Diurungkan · dihapus dari pembukuan</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>Gunakan</translation>
    </message>
    <message numerus="yes">
        <source>Used %ld tools</source>
        <translation>
            <numerusform>Memakai %ld alat</numerusform>
        </translation>
    </message>
    <message>
        <source>Used 1 tool</source>
        <translation>Memakai 1 alat</translation>
    </message>
    <message>
        <source>Uses %@ with your %@ key. What it reads from these books is sent to %@.</source>
        <translation>Memakai %@ dengan kunci %@ Anda. Yang dibacanya dari pembukuan ini dikirim ke %@.</translation>
    </message>
    <message>
        <source>Voided an entry</source>
        <translation>Membatalkan entri</translation>
    </message>
    <message>
        <source>Voided an invoice or bill</source>
        <translation>Membatalkan faktur atau tagihan pembelian</translation>
    </message>
    <message>
        <source>Voiding an entry</source>
        <translation>Membatalkan entri</translation>
    </message>
    <message>
        <source>Voiding an invoice or bill</source>
        <translation>Membatalkan faktur atau tagihan pembelian</translation>
    </message>
    <message>
        <source>Waiting for you · %@</source>
        <translation>Menunggu Anda · %@</translation>
    </message>
    <message>
        <source>Waiting for you · enter bill</source>
        <translation>Menunggu Anda · catat tagihan pembelian</translation>
    </message>
    <message>
        <source>Waiting for you · issue invoice</source>
        <translation>Menunggu Anda · terbitkan faktur</translation>
    </message>
    <message>
        <source>Waiting for you · post entry</source>
        <translation>Menunggu Anda · posting entri</translation>
    </message>
    <message>
        <source>Waits because Settings → AI agents asks first for %@, even in Auto.</source>
        <translation>Menunggu karena Pengaturan → Agen AI bertanya dulu untuk %@, bahkan di Otomatis.</translation>
    </message>
    <message>
        <source>Waits because Settings → AI agents asks first for %@, in every chat mode.</source>
        <translation>Menunggu karena Pengaturan → Agen AI bertanya dulu untuk %@, di setiap mode obrolan.</translation>
    </message>
    <message>
        <source>Waits because this chat is set to Needs permission.</source>
        <translation>Menunggu karena obrolan ini diatur ke Perlu izin.</translation>
    </message>
    <message>
        <source>Write a short payment request for %@ that I can send to %@.</source>
        <translation>Tulis permintaan pembayaran singkat untuk %@ yang bisa saya kirim ke %@.</translation>
    </message>
    <message>
        <source>Write the request</source>
        <translation>Tulis permintaan</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Kemarin</translation>
    </message>
    <message>
        <source>You can also export this profit and loss.</source>
        <translation>Anda juga bisa mengekspor laporan laba rugi ini.</translation>
    </message>
    <message>
        <source>You can also make an invoice for this sale.</source>
        <translation>Anda juga bisa membuat faktur untuk penjualan ini.</translation>
    </message>
    <message>
        <source>You can also send %@ a payment request.</source>
        <translation>Anda juga bisa mengirim permintaan pembayaran ke %@.</translation>
    </message>
    <message>
        <source>app’s own</source>
        <translation>bawaan aplikasi</translation>
    </message>
    <message>
        <source>balanced</source>
        <translation>seimbang</translation>
    </message>
    <message>
        <source>careful work</source>
        <translation>kerja cermat</translation>
    </message>
    <message>
        <source>change</source>
        <translation>ubah</translation>
    </message>
    <message>
        <source>deepest</source>
        <translation>terdalam</translation>
    </message>
    <message>
        <source>done</source>
        <translation>selesai</translation>
    </message>
    <message>
        <source>fastest</source>
        <translation>tercepat</translation>
    </message>
    <message>
        <source>free</source>
        <translation>gratis</translation>
    </message>
    <message>
        <source>from Codex settings</source>
        <translation>dari pengaturan Codex</translation>
    </message>
    <message>
        <source>invoice made</source>
        <translation>faktur dibuat</translation>
    </message>
    <message>
        <source>issue</source>
        <translation>terbitkan</translation>
    </message>
    <message>
        <source>issued</source>
        <translation>diterbitkan</translation>
    </message>
    <message>
        <source>journal entry</source>
        <translation>entri jurnal</translation>
    </message>
    <message>
        <source>made by %@</source>
        <translation>dibuat oleh %@</translation>
    </message>
    <message>
        <source>make invoice</source>
        <translation>buat faktur</translation>
    </message>
    <message>
        <source>money in</source>
        <translation>uang masuk</translation>
    </message>
    <message>
        <source>money out</source>
        <translation>uang keluar</translation>
    </message>
    <message>
        <source>not installed</source>
        <translation>tidak terpasang</translation>
    </message>
    <message>
        <source>payment recorded</source>
        <translation>pembayaran dicatat</translation>
    </message>
    <message>
        <source>post entry</source>
        <translation>posting entri</translation>
    </message>
    <message>
        <source>posted</source>
        <translation>diposting</translation>
    </message>
    <message>
        <source>private</source>
        <translation>privat</translation>
    </message>
    <message>
        <source>quick answers</source>
        <translation>jawaban cepat</translation>
    </message>
    <message>
        <source>rate %@</source>
        <translation>kurs %@</translation>
    </message>
    <message>
        <source>record payment</source>
        <translation>catat pembayaran</translation>
    </message>
    <message>
        <source>record trade</source>
        <translation>catat transaksi</translation>
    </message>
    <message>
        <source>save contact</source>
        <translation>simpan kontak</translation>
    </message>
    <message>
        <source>set rate</source>
        <translation>tetapkan kurs</translation>
    </message>
    <message>
        <source>the customer</source>
        <translation>pelanggan</translation>
    </message>
    <message>
        <source>trade recorded</source>
        <translation>transaksi efek dicatat</translation>
    </message>
    <message>
        <source>transfer</source>
        <translation>transfer</translation>
    </message>
    <message>
        <source>void</source>
        <translation>batalkan</translation>
    </message>
    <message>
        <source>voided</source>
        <translation>dibatalkan</translation>
    </message>
    <message>
        <source>your key</source>
        <translation>kunci Anda</translation>
    </message>
    <message>
        <source>your plan</source>
        <translation>paket Anda</translation>
    </message>
    <message>
        <source>Settings → AI agents · the ceiling</source>
        <translation>Pengaturan → Agen AI · batas atas</translation>
    </message>
    <message>
        <source>%@ balance</source>
        <translation>Saldo %@</translation>
    </message>
    <message>
        <source>%@ can still be booked on its own.</source>
        <translation>%@ masih bisa dicatat tersendiri.</translation>
    </message>
    <message>
        <source>%@ has no rate for %@, so it isn’t converted</source>
        <translation>%@ tidak punya kurs per %@, jadi tidak dikonversi</translation>
    </message>
    <message>
        <source>%@ have no rate for %@, so they aren’t converted</source>
        <translation>%@ tidak punya kurs per %@, jadi tidak dikonversi</translation>
    </message>
    <message>
        <source>%@ left out · no %@ rate</source>
        <translation>%@ tidak dihitung · tidak ada kurs per %@</translation>
    </message>
    <message>
        <source>%@ at cost · no %@ rate</source>
        <translation>%@ pada harga perolehan · tidak ada kurs per %@</translation>
    </message>
    <message>
        <source>%@ not converted</source>
        <translation>%@ tidak dikonversi</translation>
    </message>
    <message>
        <source>%@ only</source>
        <translation>hanya %@</translation>
    </message>
    <message>
        <source>%@ revaluation</source>
        <translation>Revaluasi %@</translation>
    </message>
    <message>
        <source>%@ waits for a rate.</source>
        <translation>%@ menunggu kurs.</translation>
    </message>
    <message>
        <source>%@ · %@ is %@</source>
        <translation>%@ · %@ adalah %@</translation>
    </message>
    <message>
        <source>%@ · revalued</source>
        <translation>%@ · direvaluasi</translation>
    </message>
    <message>
        <source>%@ · saved from %@</source>
        <translation>%@ · disimpan dari %@</translation>
    </message>
    <message>
        <source>%ld already in your books</source>
        <translation>%ld sudah ada di pembukuan Anda</translation>
    </message>
    <message>
        <source>%ld currencies · in %@ at %@ rates</source>
        <translation>%ld mata uang · dalam %@ dengan kurs %@</translation>
    </message>
    <message>
        <source>%ld in a closed period</source>
        <translation>%ld dalam periode yang ditutup</translation>
    </message>
    <message>
        <source>%ld left for later · no category or unticked</source>
        <translation>%ld untuk nanti · tanpa kategori atau tidak dicentang</translation>
    </message>
    <message>
        <source>%ld need a category</source>
        <translation>%ld perlu kategori</translation>
    </message>
    <message>
        <source>%ld ready</source>
        <translation>%ld siap</translation>
    </message>
    <message numerus="yes">
        <source>%ld rows</source>
        <translation>
            <numerusform>%ld baris</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld rows have no readable date or amount and will be skipped: %@</source>
        <translation>
            <numerusform>%ld baris tidak punya tanggal atau jumlah yang terbaca dan akan dilewati: %@</numerusform>
        </translation>
    </message>
    <message>
        <source>%ld skipped · already in your books</source>
        <translation>%ld dilewati · sudah ada di pembukuan Anda</translation>
    </message>
    <message>
        <source>%ld skipped · in a closed period</source>
        <translation>%ld dilewati · dalam periode yang ditutup</translation>
    </message>
    <message numerus="yes">
        <source>%ld transactions added to %@</source>
        <translation>
            <numerusform>%ld transaksi ditambahkan ke %@</numerusform>
        </translation>
    </message>
    <message>
        <source>1 entry uses this account (balance %@), so it can’t be deleted. Archive it instead: its history stays in your reports.</source>
        <translation>1 entri memakai akun ini (saldo %@), jadi akun ini tidak bisa dihapus. Arsipkan saja: riwayatnya tetap ada di laporan Anda.</translation>
    </message>
    <message>
        <source>1030</source>
        <translation>1030</translation>
    </message>
    <message>
        <source>A CSV or Excel file downloaded from your bank’s website.</source>
        <translation>File CSV atau Excel yang diunduh dari situs web bank Anda.</translation>
    </message>
    <message>
        <source>A card in credit stays under Cards: this amount isn’t added to Cash.</source>
        <translation>Kartu yang bersaldo kredit tetap di Kartu: jumlah ini tidak ditambahkan ke Kas.</translation>
    </message>
    <message>
        <source>A multi-currency wallet (Wise, Revolut) can hold several.</source>
        <translation>Dompet multimata uang (Wise, Revolut) bisa menyimpan beberapa.</translation>
    </message>
    <message>
        <source>Add rule</source>
        <translation>Tambah aturan</translation>
    </message>
    <message>
        <source>All %ld</source>
        <translation>Semua %ld</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Semua file</translation>
    </message>
    <message>
        <source>Already in your books · %@</source>
        <translation>Sudah ada di pembukuan Anda · %@</translation>
    </message>
    <message>
        <source>Always use %@ for descriptions containing</source>
        <translation>Selalu gunakan %@ untuk deskripsi yang memuat</translation>
    </message>
    <message>
        <source>An import is one change. Undo it from the result or from Activity.</source>
        <translation>Satu impor adalah satu perubahan. Urungkan dari hasilnya atau dari Aktivitas.</translation>
    </message>
    <message>
        <source>Balance (check only)</source>
        <translation>Saldo (hanya untuk cek)</translation>
    </message>
    <message>
        <source>Balance check: the file ends at %@ on %@, and so does %@ on that day. They match.</source>
        <translation>Cek saldo: file berakhir di %@ pada %@, begitu pula %@ pada hari itu. Keduanya cocok.</translation>
    </message>
    <message>
        <source>Balance check: the file ends at %@ on %@, but %@ shows %@ on that day. Reconcile to find the difference.</source>
        <translation>Cek saldo: file berakhir di %@ pada %@, tetapi %@ menunjukkan %@ pada hari itu. Rekonsiliasi untuk menemukan selisihnya.</translation>
    </message>
    <message>
        <source>Bank and cash are assets in Cash and bank. A card is a liability in Credit cards, shown as owed.</source>
        <translation>Bank dan kas adalah aset di Kas dan bank. Kartu adalah liabilitas di Utang kartu kredit, ditampilkan sebagai utang.</translation>
    </message>
    <message>
        <source>Bank import</source>
        <translation>Impor bank</translation>
    </message>
    <message>
        <source>Banking lists the accounts your money sits in, with their balances in every currency. Add one, then import its statements to bring in what happened.</source>
        <translation>Perbankan menampilkan akun tempat uang Anda berada, beserta saldonya dalam setiap mata uang. Tambahkan satu, lalu impor rekening korannya untuk memasukkan transaksinya.</translation>
    </message>
    <message>
        <source>Book %@ revaluation</source>
        <translation>Catat revaluasi %@</translation>
    </message>
    <message>
        <source>Book revaluation</source>
        <translation>Catat revaluasi</translation>
    </message>
    <message>
        <source>Booked %@ to %@ on %@.</source>
        <translation>%@ dicatat ke %@ pada %@.</translation>
    </message>
    <message>
        <source>Booked the %@ revaluation · %@ · %@</source>
        <translation>Revaluasi %@ dicatat · %@ · %@</translation>
    </message>
    <message>
        <source>Booked · %@</source>
        <translation>Dicatat · %@</translation>
    </message>
    <message>
        <source>Bring in transactions from a statement file. Rules pick the category; Kelvo also learns from what you chose before.</source>
        <translation>Masukkan transaksi dari file rekening koran. Aturan memilih kategorinya; Kelvo juga belajar dari pilihan Anda sebelumnya.</translation>
    </message>
    <message>
        <source>By currency</source>
        <translation>Per mata uang</translation>
    </message>
    <message>
        <source>CATEGORY</source>
        <translation>KATEGORI</translation>
    </message>
    <message>
        <source>COLUMN IN THE FILE</source>
        <translation>KOLOM DI FILE</translation>
    </message>
    <message>
        <source>CONTACT</source>
        <translation>KONTAK</translation>
    </message>
    <message>
        <source>Cards are listed apart from Cash: what you owe is shown as owed, never as a minus sign, and isn’t taken off Cash.</source>
        <translation>Kartu dicantumkan terpisah dari Kas: yang Anda utang ditampilkan sebagai utang, tidak pernah dengan tanda minus, dan tidak dikurangkan dari Kas.</translation>
    </message>
    <message>
        <source>Checked in order. The first rule whose text appears in the description wins.</source>
        <translation>Diperiksa berurutan. Aturan pertama yang teksnya muncul di deskripsi yang berlaku.</translation>
    </message>
    <message>
        <source>Choose a bank account</source>
        <translation>Pilih akun bank</translation>
    </message>
    <message>
        <source>Choose a category…</source>
        <translation>Pilih kategori…</translation>
    </message>
    <message>
        <source>Choose a statement (CSV or Excel) downloaded from your bank’s website</source>
        <translation>Pilih rekening koran (CSV atau Excel) yang diunduh dari situs web bank Anda</translation>
    </message>
    <message>
        <source>Choose file…</source>
        <translation>Pilih file…</translation>
    </message>
    <message>
        <source>Choose the date, description and amount columns</source>
        <translation>Pilih kolom tanggal, deskripsi, dan jumlah</translation>
    </message>
    <message>
        <source>Column %ld</source>
        <translation>Kolom %ld</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Kolom</translation>
    </message>
    <message>
        <source>Couldn’t book the revaluation</source>
        <translation>Revaluasi tidak dapat dicatat</translation>
    </message>
    <message>
        <source>Couldn’t import the statement</source>
        <translation>Rekening koran tidak dapat diimpor</translation>
    </message>
    <message>
        <source>Couldn’t read the file</source>
        <translation>File tidak dapat dibaca</translation>
    </message>
    <message>
        <source>Dates</source>
        <translation>Tanggal</translation>
    </message>
    <message>
        <source>Delete rule</source>
        <translation>Hapus aturan</translation>
    </message>
    <message>
        <source>Delete rule %ld?</source>
        <translation>Hapus aturan %ld?</translation>
    </message>
    <message>
        <source>Detect again</source>
        <translation>Deteksi lagi</translation>
    </message>
    <message>
        <source>Download it from your bank’s website. Kelvo remembers the columns for each account.</source>
        <translation>Unduh dari situs web bank Anda. Kelvo mengingat kolom untuk setiap akun.</translation>
    </message>
    <message>
        <source>Drop a CSV or Excel statement here</source>
        <translation>Letakkan rekening koran CSV atau Excel di sini</translation>
    </message>
    <message>
        <source>Exchange gain/loss</source>
        <translation>Laba/rugi selisih kurs</translation>
    </message>
    <message>
        <source>FIRST ROWS</source>
        <translation>BARIS PERTAMA</translation>
    </message>
    <message>
        <source>FX · %@</source>
        <translation>Kurs · %@</translation>
    </message>
    <message>
        <source>First row is a header</source>
        <translation>Baris pertama adalah judul</translation>
    </message>
    <message>
        <source>Foreign-currency activity</source>
        <translation>Aktivitas mata uang asing</translation>
    </message>
    <message>
        <source>Found dates, descriptions and amounts in %ld of %ld rows</source>
        <translation>Tanggal, deskripsi, dan jumlah ditemukan di %ld dari %ld baris</translation>
    </message>
    <message>
        <source>From your rule</source>
        <translation>Dari aturan Anda</translation>
    </message>
    <message>
        <source>Hidden from pickers and from Banking; kept in reports.</source>
        <translation>Disembunyikan dari pemilih dan dari Perbankan; tetap ada di laporan.</translation>
    </message>
    <message numerus="yes">
        <source>Import %ld transactions</source>
        <translation>
            <numerusform>Impor %ld transaksi</numerusform>
        </translation>
    </message>
    <message>
        <source>Import 1 transaction</source>
        <translation>Impor 1 transaksi</translation>
    </message>
    <message>
        <source>Import a statement</source>
        <translation>Impor rekening koran</translation>
    </message>
    <message>
        <source>Importing %ld of %ld</source>
        <translation>Mengimpor %ld dari %ld</translation>
    </message>
    <message>
        <source>Imports stop using it. Past entries don’t change.</source>
        <translation>Impor berhenti memakainya. Entri sebelumnya tidak berubah.</translation>
    </message>
    <message>
        <source>Import…</source>
        <translation>Impor…</translation>
    </message>
    <message>
        <source>In %@</source>
        <translation>Masuk %@</translation>
    </message>
    <message>
        <source>In a closed period</source>
        <translation>Dalam periode yang ditutup</translation>
    </message>
    <message>
        <source>In a closed period · books closed through %@</source>
        <translation>Dalam periode yang ditutup · pembukuan ditutup sampai %@</translation>
    </message>
    <message>
        <source>In credit on the card</source>
        <translation>Saldo kredit di kartu</translation>
    </message>
    <message>
        <source>In credit: you paid more than you spent</source>
        <translation>Saldo kredit: Anda membayar lebih dari yang dibelanjakan</translation>
    </message>
    <message>
        <source>In or out of the amount</source>
        <translation>Masuk atau keluar dari jumlahnya</translation>
    </message>
    <message>
        <source>Kelvo couldn’t find any rows in it. Check it’s the statement as CSV or Excel.</source>
        <translation>Kelvo tidak menemukan baris apa pun di dalamnya. Pastikan itu rekening koran dalam format CSV atau Excel.</translation>
    </message>
    <message>
        <source>Kelvo reads CSV and Excel files. Download the statement from your bank as one of those and try again.</source>
        <translation>Kelvo membaca file CSV dan Excel. Unduh rekening koran dari bank Anda dalam salah satu format itu lalu coba lagi.</translation>
    </message>
    <message>
        <source>Kelvo remembers these choices for %@.</source>
        <translation>Kelvo mengingat pilihan ini untuk %@.</translation>
    </message>
    <message>
        <source>Last import %@</source>
        <translation>Impor terakhir %@</translation>
    </message>
    <message numerus="yes">
        <source>Like %ld past entries</source>
        <translation>
            <numerusform>Seperti %ld entri sebelumnya</numerusform>
        </translation>
    </message>
    <message>
        <source>Like 1 past entry</source>
        <translation>Seperti 1 entri sebelumnya</translation>
    </message>
    <message>
        <source>Mark as bank</source>
        <translation>Tandai sebagai bank</translation>
    </message>
    <message>
        <source>Minus means money in</source>
        <translation>Minus berarti uang masuk</translation>
    </message>
    <message>
        <source>Minus means money out</source>
        <translation>Minus berarti uang keluar</translation>
    </message>
    <message>
        <source>Money in and out are separate columns</source>
        <translation>Uang masuk dan keluar ada di kolom terpisah</translation>
    </message>
    <message>
        <source>Net gain %@ → %@</source>
        <translation>Laba bersih %@ → %@</translation>
    </message>
    <message>
        <source>Net loss %@ → %@</source>
        <translation>Rugi bersih %@ → %@</translation>
    </message>
    <message>
        <source>Never used</source>
        <translation>Belum pernah dipakai</translation>
    </message>
    <message>
        <source>New bank account</source>
        <translation>Akun bank baru</translation>
    </message>
    <message>
        <source>No %@ rate</source>
        <translation>Tidak ada kurs %@</translation>
    </message>
    <message>
        <source>No bank, cash or card accounts yet</source>
        <translation>Belum ada akun bank, kas, atau kartu</translation>
    </message>
    <message>
        <source>No date in this file could be read with these choices. Check which column holds the date and how it is written.</source>
        <translation>Tidak ada tanggal di file ini yang bisa dibaca dengan pilihan ini. Periksa kolom mana yang berisi tanggal dan bagaimana penulisannya.</translation>
    </message>
    <message>
        <source>No rate</source>
        <translation>Tidak ada kurs</translation>
    </message>
    <message>
        <source>No rate for %@</source>
        <translation>Tidak ada kurs per %@</translation>
    </message>
    <message>
        <source>No rules yet. Tick “Always use this” while reviewing an import, or add one here.</source>
        <translation>Belum ada aturan. Centang “Selalu gunakan ini” saat meninjau impor, atau tambahkan di sini.</translation>
    </message>
    <message>
        <source>No statement imported yet</source>
        <translation>Belum ada rekening koran yang diimpor</translation>
    </message>
    <message>
        <source>None of the %ld dates match this order.</source>
        <translation>Tidak satu pun dari %ld tanggal cocok dengan urutan ini.</translation>
    </message>
    <message>
        <source>Nothing to review until dates can be read.</source>
        <translation>Tidak ada yang bisa ditinjau sampai tanggal bisa dibaca.</translation>
    </message>
    <message>
        <source>Or mark an account you already have · asset accounts in Cash and bank</source>
        <translation>Atau tandai akun yang sudah ada · akun aset di Kas dan bank</translation>
    </message>
    <message>
        <source>Out %@</source>
        <translation>Keluar %@</translation>
    </message>
    <message>
        <source>Owed on the card</source>
        <translation>Utang di kartu</translation>
    </message>
    <message>
        <source>Paid to the card beyond what was spent</source>
        <translation>Dibayar ke kartu melebihi yang dibelanjakan</translation>
    </message>
    <message>
        <source>Rates</source>
        <translation>Kurs</translation>
    </message>
    <message>
        <source>Reading the file…</source>
        <translation>Membaca file…</translation>
    </message>
    <message>
        <source>Reconcile %@</source>
        <translation>Rekonsiliasi %@</translation>
    </message>
    <message>
        <source>Reconciled through %@</source>
        <translation>Direkonsiliasi sampai %@</translation>
    </message>
    <message>
        <source>Record a payment to this card →</source>
        <translation>Catat pembayaran ke kartu ini →</translation>
    </message>
    <message>
        <source>Removing a currency it still holds isn’t possible (%@).</source>
        <translation>Mata uang yang masih disimpan tidak bisa dihapus (%@).</translation>
    </message>
    <message numerus="yes">
        <source>Review %ld rows</source>
        <translation>
            <numerusform>Tinjau %ld baris</numerusform>
        </translation>
    </message>
    <message>
        <source>Review 1 row</source>
        <translation>Tinjau 1 baris</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>Aturan</translation>
    </message>
    <message>
        <source>Save rule</source>
        <translation>Simpan aturan</translation>
    </message>
    <message>
        <source>Set %@ rate…</source>
        <translation>Atur kurs %@…</translation>
    </message>
    <message>
        <source>Set rates…</source>
        <translation>Atur kurs…</translation>
    </message>
    <message>
        <source>Set rate…</source>
        <translation>Atur kurs…</translation>
    </message>
    <message>
        <source>Show all %ld</source>
        <translation>Tampilkan semua %ld</translation>
    </message>
    <message>
        <source>Show the latest %ld</source>
        <translation>Tampilkan %ld terbaru</translation>
    </message>
    <message>
        <source>Skip this column</source>
        <translation>Lewati kolom ini</translation>
    </message>
    <message>
        <source>Spent since last payment</source>
        <translation>Dibelanjakan sejak pembayaran terakhir</translation>
    </message>
    <message>
        <source>Statement imported</source>
        <translation>Rekening koran diimpor</translation>
    </message>
    <message>
        <source>Statements</source>
        <translation>Rekening koran</translation>
    </message>
    <message>
        <source>The choices saved from your %@ import</source>
        <translation>Pilihan yang disimpan dari impor %@ Anda</translation>
    </message>
    <message>
        <source>The saved choices</source>
        <translation>Pilihan yang disimpan</translation>
    </message>
    <message>
        <source>These choices</source>
        <translation>Pilihan ini</translation>
    </message>
    <message numerus="yes">
        <source>These choices read 0 of %ld rows</source>
        <translation>
            <numerusform>Pilihan ini membaca 0 dari %ld baris</numerusform>
        </translation>
    </message>
    <message>
        <source>They can be imported again; the rows already added are recognised.</source>
        <translation>Semuanya bisa diimpor lagi; baris yang sudah ditambahkan akan dikenali.</translation>
    </message>
    <message>
        <source>This file holds more than Kelvo can read at once</source>
        <translation>File ini berisi lebih banyak dari yang bisa dibaca Kelvo sekaligus</translation>
    </message>
    <message>
        <source>This file is too large</source>
        <translation>File ini terlalu besar</translation>
    </message>
    <message>
        <source>This file looks empty</source>
        <translation>File ini tampak kosong</translation>
    </message>
    <message>
        <source>This file writes dates as %@ (%@). %@ expect %@, so no date could be read.</source>
        <translation>File ini menulis tanggal sebagai %@ (%@). %@ mengharapkan %@, jadi tidak ada tanggal yang bisa dibaca.</translation>
    </message>
    <message>
        <source>This isn’t an Excel workbook Kelvo can read. Save it as .xlsx or CSV and try again.</source>
        <translation>Ini bukan buku kerja Excel yang bisa dibaca Kelvo. Simpan sebagai .xlsx atau CSV lalu coba lagi.</translation>
    </message>
    <message>
        <source>To bring in its history, import a statement after adding it.</source>
        <translation>Untuk memasukkan riwayatnya, impor rekening koran setelah menambahkannya.</translation>
    </message>
    <message>
        <source>Type the text to match and choose a category.</source>
        <translation>Ketik teks yang dicari dan pilih kategori.</translation>
    </message>
    <message>
        <source>Type the text to match.</source>
        <translation>Ketik teks yang dicari.</translation>
    </message>
    <message>
        <source>USE AS</source>
        <translation>GUNAKAN SEBAGAI</translation>
    </message>
    <message>
        <source>USED</source>
        <translation>DIPAKAI</translation>
    </message>
    <message>
        <source>Undo import</source>
        <translation>Urungkan impor</translation>
    </message>
    <message>
        <source>Unrealized FX · %@</source>
        <translation>Selisih kurs belum terealisasi · %@</translation>
    </message>
    <message>
        <source>Used with this contact before</source>
        <translation>Pernah dipakai dengan kontak ini</translation>
    </message>
    <message>
        <source>View entry</source>
        <translation>Lihat entri</translation>
    </message>
    <message>
        <source>View ledger</source>
        <translation>Lihat buku besar</translation>
    </message>
    <message>
        <source>WHEN THE DESCRIPTION CONTAINS</source>
        <translation>JIKA DESKRIPSI MEMUAT</translation>
    </message>
    <message>
        <source>What you will pay to the card issuer</source>
        <translation>Yang akan Anda bayar ke penerbit kartu</translation>
    </message>
    <message>
        <source>Without a %@ rate for %@, %@ is left out of Cash and can’t be revalued.</source>
        <translation>Tanpa kurs per %@ untuk %@, %@ tidak dihitung dalam Kas dan tidak bisa direvaluasi.</translation>
    </message>
    <message>
        <source>at %@ rates</source>
        <translation>dengan kurs %@</translation>
    </message>
    <message>
        <source>booked</source>
        <translation>dicatat</translation>
    </message>
    <message>
        <source>e.g. AWS</source>
        <translation>mis. AWS</translation>
    </message>
    <message>
        <source>e.g. Mercury Checking</source>
        <translation>mis. Mercury Giro</translation>
    </message>
    <message>
        <source>last entry %@</source>
        <translation>entri terakhir %@</translation>
    </message>
    <message>
        <source>last import %@ (%@)</source>
        <translation>impor terakhir %@ (%@)</translation>
    </message>
    <message>
        <source>no entry yet</source>
        <translation>belum ada entri</translation>
    </message>
    <message>
        <source>no import yet</source>
        <translation>belum ada impor</translation>
    </message>
    <message>
        <source>no rate</source>
        <translation>tidak ada kurs</translation>
    </message>
    <message>
        <source>not converted</source>
        <translation>tidak dikonversi</translation>
    </message>
    <message>
        <source>not counted</source>
        <translation>tidak dihitung</translation>
    </message>
    <message>
        <source>now worth %@ at %@</source>
        <translation>kini bernilai %@ pada %@</translation>
    </message>
    <message>
        <source>on the books at %@</source>
        <translation>di pembukuan sebesar %@</translation>
    </message>
    <message>
        <source>saved as a rule</source>
        <translation>disimpan sebagai aturan</translation>
    </message>
    <message>
        <source>“%@”: imports stop using it. Past entries don’t change.</source>
        <translation>“%@”: impor berhenti memakainya. Entri sebelumnya tidak berubah.</translation>
    </message>
    <message>
        <source>%@ in credit</source>
        <translation>%@ saldo kredit</translation>
    </message>
    <message>
        <source>%@ in progress · %ld of %ld ticked · difference %@</source>
        <translation>%@ sedang berjalan · %ld dari %ld dicentang · selisih %@</translation>
    </message>
    <message>
        <source>%@ is reconciled · %ld ticked · closing balance %@</source>
        <translation>%@ sudah direkonsiliasi · %ld dicentang · saldo akhir %@</translation>
    </message>
    <message>
        <source>%@ is reconciled · no transactions · closing balance %@</source>
        <translation>%@ sudah direkonsiliasi · tanpa transaksi · saldo akhir %@</translation>
    </message>
    <message numerus="yes">
        <source>%ld entries in the books</source>
        <translation>
            <numerusform>%ld entri di pembukuan</numerusform>
        </translation>
    </message>
    <message>
        <source>%ld of %ld entries are on this statement.</source>
        <translation>%ld dari %ld entri ada di rekening koran ini.</translation>
    </message>
    <message>
        <source>%ld of %ld ticked</source>
        <translation>%ld dari %ld dicentang</translation>
    </message>
    <message numerus="yes">
        <source>%ld statement lines have no entry</source>
        <translation>
            <numerusform>%ld baris rekening koran tidak punya entri</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld statements</source>
        <translation>
            <numerusform>%ld rekening koran</numerusform>
        </translation>
    </message>
    <message>
        <source>%ld ticked</source>
        <translation>%ld dicentang</translation>
    </message>
    <message>
        <source>1 statement line (%@ · %@ · %@) looks like %@ on %@. The summary offers to tick it.</source>
        <translation>1 baris rekening koran (%@ · %@ · %@) mirip %@ pada %@. Ringkasan menawarkan untuk mencentangnya.</translation>
    </message>
    <message>
        <source>1 statement line has no entry. It’s in the summary, ready to add.</source>
        <translation>1 baris rekening koran tidak punya entri. Baris itu ada di ringkasan, siap ditambahkan.</translation>
    </message>
    <message>
        <source>1 statement line looks like %@</source>
        <translation>1 baris rekening koran mirip %@</translation>
    </message>
    <message>
        <source>A zero difference with nothing ticked can mean the ticking hasn’t started. Tick what’s on the statement, or confirm it’s empty.</source>
        <translation>Selisih nol tanpa ada yang dicentang bisa berarti pencentangan belum dimulai. Centang yang ada di rekening koran, atau konfirmasi bahwa rekening koran kosong.</translation>
    </message>
    <message>
        <source>Accounts that could be reconciled</source>
        <translation>Akun yang bisa direkonsiliasi</translation>
    </message>
    <message>
        <source>Add it and it comes back dated %@, ticked.</source>
        <translation>Tambahkan dan baris itu kembali bertanggal %@, sudah dicentang.</translation>
    </message>
    <message>
        <source>Add missing transaction…</source>
        <translation>Tambahkan transaksi yang hilang…</translation>
    </message>
    <message>
        <source>Add missing…</source>
        <translation>Tambahkan yang hilang…</translation>
    </message>
    <message>
        <source>Add this line…</source>
        <translation>Tambahkan baris ini…</translation>
    </message>
    <message>
        <source>Added by you</source>
        <translation>Ditambahkan oleh Anda</translation>
    </message>
    <message>
        <source>Amount owed</source>
        <translation>Jumlah terutang</translation>
    </message>
    <message>
        <source>As typed on the statement; a minus sign if it’s overdrawn.</source>
        <translation>Seperti tertulis di rekening koran; tanda minus jika cerukan.</translation>
    </message>
    <message>
        <source>Can’t finish yet</source>
        <translation>Belum bisa diselesaikan</translation>
    </message>
    <message>
        <source>Charge</source>
        <translation>Penarikan</translation>
    </message>
    <message>
        <source>Charges</source>
        <translation>Penarikan</translation>
    </message>
    <message>
        <source>Charges ticked · %ld</source>
        <translation>Penarikan dicentang · %ld</translation>
    </message>
    <message>
        <source>Close the books through %@…</source>
        <translation>Tutup pembukuan sampai %@…</translation>
    </message>
    <message>
        <source>Closing balance on the statement</source>
        <translation>Saldo akhir di rekening koran</translation>
    </message>
    <message>
        <source>Copy two things from the %@ statement, then tick each entry on it.</source>
        <translation>Salin dua hal dari rekening koran %@, lalu centang setiap entri yang ada di sana.</translation>
    </message>
    <message>
        <source>Couldn’t discard</source>
        <translation>Tidak dapat membuang</translation>
    </message>
    <message>
        <source>Couldn’t start</source>
        <translation>Tidak dapat memulai</translation>
    </message>
    <message>
        <source>Covers %@ – %@</source>
        <translation>Mencakup %@ – %@</translation>
    </message>
    <message>
        <source>Discard this reconciliation?</source>
        <translation>Buang rekonsiliasi ini?</translation>
    </message>
    <message>
        <source>Discard…</source>
        <translation>Buang…</translation>
    </message>
    <message>
        <source>Everything is ticked</source>
        <translation>Semua sudah dicentang</translation>
    </message>
    <message>
        <source>Everything matches the statement.</source>
        <translation>Semuanya cocok dengan rekening koran.</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Selesaikan</translation>
    </message>
    <message>
        <source>Finish reconciliation</source>
        <translation>Selesaikan rekonsiliasi</translation>
    </message>
    <message>
        <source>Finish unlocks when the difference is %@. %@ to go.</source>
        <translation>Bisa diselesaikan saat selisihnya %@. Kurang %@.</translation>
    </message>
    <message>
        <source>Finished %@. These ticks are locked; to change one, reopen %@ below.</source>
        <translation>Selesai %@. Centang ini terkunci; untuk mengubahnya, buka kembali %@ di bawah.</translation>
    </message>
    <message>
        <source>First statement · %@</source>
        <translation>Rekening koran pertama · %@</translation>
    </message>
    <message>
        <source>From %@</source>
        <translation>Dari %@</translation>
    </message>
    <message>
        <source>From earlier statements</source>
        <translation>Dari rekening koran sebelumnya</translation>
    </message>
    <message>
        <source>History · %@</source>
        <translation>Riwayat · %@</translation>
    </message>
    <message>
        <source>If both are on your statement, tick them.</source>
        <translation>Jika keduanya ada di rekening koran Anda, centang keduanya.</translation>
    </message>
    <message>
        <source>If it’s on your statement, tick it.</source>
        <translation>Jika ada di rekening koran Anda, centang.</translation>
    </message>
    <message>
        <source>If the statement shows interest, a fee or a charge you haven’t recorded, add it. Check the statement balance for a typo too.</source>
        <translation>Jika rekening koran menunjukkan bunga, biaya, atau transaksi lain yang belum Anda catat, tambahkan. Periksa juga saldo rekening koran dari salah ketik.</translation>
    </message>
    <message>
        <source>In progress · %ld of %ld ticked</source>
        <translation>Sedang berjalan · %ld dari %ld dicentang</translation>
    </message>
    <message>
        <source>Its ticks are cleared. Your entries don’t change.</source>
        <translation>Centangnya dihapus. Entri Anda tidak berubah.</translation>
    </message>
    <message>
        <source>Its ticks can be changed again. Finish it again when they’re right.</source>
        <translation>Centangnya bisa diubah lagi. Selesaikan lagi jika sudah benar.</translation>
    </message>
    <message>
        <source>Matches the difference</source>
        <translation>Cocok dengan selisih</translation>
    </message>
    <message>
        <source>Money in ticked · %ld</source>
        <translation>Uang masuk dicentang · %ld</translation>
    </message>
    <message>
        <source>Money out ticked · %ld</source>
        <translation>Uang keluar dicentang · %ld</translation>
    </message>
    <message>
        <source>My statement shows no transactions for this period and ends at %@.</source>
        <translation>Rekening koran saya tidak menunjukkan transaksi untuk periode ini dan berakhir di %@.</translation>
    </message>
    <message>
        <source>No accounts to reconcile yet</source>
        <translation>Belum ada akun untuk direkonsiliasi</translation>
    </message>
    <message>
        <source>Not ticked</source>
        <translation>Belum dicentang</translation>
    </message>
    <message>
        <source>Nothing in the list adds up to %@</source>
        <translation>Tidak ada di daftar yang berjumlah %@</translation>
    </message>
    <message>
        <source>Nothing is ticked, so a zero difference doesn’t prove anything yet.</source>
        <translation>Belum ada yang dicentang, jadi selisih nol belum membuktikan apa pun.</translation>
    </message>
    <message>
        <source>Nothing on this statement goes that way.</source>
        <translation>Tidak ada di rekening koran ini yang mengarah ke sana.</translation>
    </message>
    <message numerus="yes">
        <source>Nothing ticked: %ld entries are dated in the period but none is marked as on the statement.</source>
        <translation>
            <numerusform>Belum ada yang dicentang: %ld entri bertanggal dalam periode, tetapi tidak satu pun ditandai ada di rekening koran.</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing to tick on this statement</source>
        <translation>Tidak ada yang perlu dicentang di rekening koran ini</translation>
    </message>
    <message>
        <source>One charge matches the difference</source>
        <translation>Satu penarikan cocok dengan selisih</translation>
    </message>
    <message>
        <source>One entry matches the difference</source>
        <translation>Satu entri cocok dengan selisih</translation>
    </message>
    <message>
        <source>Open Banking</source>
        <translation>Buka Perbankan</translation>
    </message>
    <message>
        <source>Or send the statement to your AI app: it ticks it for you to check.</source>
        <translation>Atau kirim rekening koran ke aplikasi AI Anda: aplikasi itu mencentangnya untuk Anda periksa.</translation>
    </message>
    <message>
        <source>Owed at the start</source>
        <translation>Terutang di awal</translation>
    </message>
    <message>
        <source>Owed at the start · %@</source>
        <translation>Terutang di awal · %@</translation>
    </message>
    <message>
        <source>Owed on the statement</source>
        <translation>Terutang menurut rekening koran</translation>
    </message>
    <message>
        <source>Payment</source>
        <translation>Pembayaran</translation>
    </message>
    <message>
        <source>Payments ticked · %ld</source>
        <translation>Pembayaran dicentang · %ld</translation>
    </message>
    <message>
        <source>Prepared by %@</source>
        <translation>Disiapkan oleh %@</translation>
    </message>
    <message>
        <source>Prepared by %@ from %@.</source>
        <translation>Disiapkan oleh %@ dari %@.</translation>
    </message>
    <message>
        <source>Prepared by %@.</source>
        <translation>Disiapkan oleh %@.</translation>
    </message>
    <message>
        <source>Ready. Finishing locks these %ld ticks.</source>
        <translation>Siap. Menyelesaikan akan mengunci %ld centang ini.</translation>
    </message>
    <message>
        <source>Ready. Finishing locks this tick.</source>
        <translation>Siap. Menyelesaikan akan mengunci centang ini.</translation>
    </message>
    <message>
        <source>Ready. Finishing records an empty statement; nothing is ticked.</source>
        <translation>Siap. Menyelesaikan mencatat rekening koran kosong; tidak ada yang dicentang.</translation>
    </message>
    <message>
        <source>Reconcile %@ · %@</source>
        <translation>Rekonsiliasi %@ · %@</translation>
    </message>
    <message>
        <source>Reconciled to %@</source>
        <translation>Direkonsiliasi sampai %@</translation>
    </message>
    <message>
        <source>Reconciled to %@ · %@ is due</source>
        <translation>Direkonsiliasi sampai %@ · %@ jatuh tempo</translation>
    </message>
    <message>
        <source>Reconciliation checks a bank, cash or card account against its statement. Mark an account as one, or add a new one.</source>
        <translation>Rekonsiliasi mencocokkan akun bank, kas, atau kartu dengan rekening korannya. Tandai akun sebagai salah satunya, atau tambahkan akun baru.</translation>
    </message>
    <message>
        <source>Reopen this reconciliation?</source>
        <translation>Buka kembali rekonsiliasi ini?</translation>
    </message>
    <message>
        <source>Same amount, different date. If it’s the same, tick it.</source>
        <translation>Jumlah sama, tanggal berbeda. Jika sama, centang.</translation>
    </message>
    <message>
        <source>Save for later</source>
        <translation>Simpan untuk nanti</translation>
    </message>
    <message>
        <source>Saved in your books; carry on where it stopped.</source>
        <translation>Tersimpan di pembukuan Anda; lanjutkan dari tempat terakhir.</translation>
    </message>
    <message>
        <source>Search looks at the memo, the number and the amount.</source>
        <translation>Pencarian melihat memo, nomor, dan jumlah.</translation>
    </message>
    <message>
        <source>Show summary</source>
        <translation>Tampilkan ringkasan</translation>
    </message>
    <message numerus="yes">
        <source>Split · %ld accounts</source>
        <translation>
            <numerusform>Dibagi · %ld akun</numerusform>
        </translation>
    </message>
    <message>
        <source>Start ticking</source>
        <translation>Mulai mencentang</translation>
    </message>
    <message>
        <source>Start · %@</source>
        <translation>Awal · %@</translation>
    </message>
    <message>
        <source>Start · opening balance</source>
        <translation>Awal · saldo pembukaan</translation>
    </message>
    <message>
        <source>Starts from %@, the balance on %@.</source>
        <translation>Dimulai dari %@, saldo pada %@.</translation>
    </message>
    <message>
        <source>Starts from %@, the closing balance of your %@ statement.</source>
        <translation>Dimulai dari %@, saldo akhir rekening koran %@ Anda.</translation>
    </message>
    <message>
        <source>Starts from %@.</source>
        <translation>Dimulai dari %@.</translation>
    </message>
    <message>
        <source>Statement %@</source>
        <translation>Rekening koran %@</translation>
    </message>
    <message>
        <source>Statement %@.</source>
        <translation>Rekening koran %@.</translation>
    </message>
    <message>
        <source>Statement balance</source>
        <translation>Saldo rekening koran</translation>
    </message>
    <message>
        <source>Statement ends</source>
        <translation>Rekening koran berakhir</translation>
    </message>
    <message>
        <source>Statement · %@</source>
        <translation>Rekening koran · %@</translation>
    </message>
    <message>
        <source>The books are closed through %@.</source>
        <translation>Pembukuan ditutup sampai %@.</translation>
    </message>
    <message>
        <source>The books aren’t closed yet.</source>
        <translation>Pembukuan belum ditutup.</translation>
    </message>
    <message>
        <source>The difference is zero. Check the ticks, then finish: finishing is yours.</source>
        <translation>Selisihnya nol. Periksa centangnya, lalu selesaikan: menyelesaikan adalah keputusan Anda.</translation>
    </message>
    <message>
        <source>The statement and the books both show no activity.</source>
        <translation>Rekening koran dan pembukuan sama-sama tidak menunjukkan aktivitas.</translation>
    </message>
    <message>
        <source>The statement is %@ above what you’ve ticked.</source>
        <translation>Rekening koran %@ di atas yang Anda centang.</translation>
    </message>
    <message>
        <source>The statement is %@ below what you’ve ticked.</source>
        <translation>Rekening koran %@ di bawah yang Anda centang.</translation>
    </message>
    <message>
        <source>The statement shows %@ less owed than you’ve ticked.</source>
        <translation>Rekening koran menunjukkan terutang %@ lebih sedikit dari yang Anda centang.</translation>
    </message>
    <message>
        <source>The statement shows %@ more owed than you’ve ticked.</source>
        <translation>Rekening koran menunjukkan terutang %@ lebih banyak dari yang Anda centang.</translation>
    </message>
    <message>
        <source>There are no entries on %@ on or before %@. If the statement shows interest or a fee, add it.</source>
        <translation>Tidak ada entri pada %@ pada atau sebelum %@. Jika rekening koran menunjukkan bunga atau biaya, tambahkan.</translation>
    </message>
    <message>
        <source>This statement</source>
        <translation>Rekening koran ini</translation>
    </message>
    <message>
        <source>Tick %@</source>
        <translation>Centang %@</translation>
    </message>
    <message>
        <source>Tick all</source>
        <translation>Centang semua</translation>
    </message>
    <message>
        <source>Tick both</source>
        <translation>Centang keduanya</translation>
    </message>
    <message>
        <source>Tick it</source>
        <translation>Centang</translation>
    </message>
    <message>
        <source>Tick or add what’s still missing; finishing is yours.</source>
        <translation>Centang atau tambahkan yang masih kurang; menyelesaikan adalah keputusan Anda.</translation>
    </message>
    <message>
        <source>Ticked</source>
        <translation>Dicentang</translation>
    </message>
    <message>
        <source>Ticked balance</source>
        <translation>Saldo dicentang</translation>
    </message>
    <message>
        <source>Ticked, owed</source>
        <translation>Dicentang, terutang</translation>
    </message>
    <message>
        <source>Transfer from %@</source>
        <translation>Transfer dari %@</translation>
    </message>
    <message>
        <source>Transfer to %@</source>
        <translation>Transfer ke %@</translation>
    </message>
    <message>
        <source>Two entries add up to the difference</source>
        <translation>Dua entri berjumlah sama dengan selisih</translation>
    </message>
    <message>
        <source>Type the closing balance to start</source>
        <translation>Ketik saldo akhir untuk memulai</translation>
    </message>
    <message>
        <source>Undo this reconciliation to fix its ticks</source>
        <translation>Urungkan rekonsiliasi ini untuk memperbaiki centangnya</translation>
    </message>
    <message>
        <source>Untick all</source>
        <translation>Hapus semua centang</translation>
    </message>
    <message>
        <source>What the card says you owe. If it shows you in credit, type a minus sign.</source>
        <translation>Yang menurut kartu Anda utang. Jika kartu menunjukkan saldo kredit, ketik tanda minus.</translation>
    </message>
    <message>
        <source>What the card says you owe; a minus sign if you’re in credit.</source>
        <translation>Yang menurut kartu Anda utang; tanda minus jika saldo Anda kredit.</translation>
    </message>
    <message>
        <source>With nothing to tick, Finish needs your word that the statement is empty too.</source>
        <translation>Tanpa ada yang perlu dicentang, Selesaikan memerlukan konfirmasi Anda bahwa rekening koran juga kosong.</translation>
    </message>
    <message>
        <source>Worth %@ at today’s rate (%@)</source>
        <translation>Bernilai %@ dengan kurs hari ini (%@)</translation>
    </message>
    <message>
        <source>You confirmed the statement shows no transactions; the entries in the period stay unticked.</source>
        <translation>Anda sudah mengonfirmasi bahwa rekening koran tidak menunjukkan transaksi; entri dalam periode tetap belum dicentang.</translation>
    </message>
    <message>
        <source>closing balance</source>
        <translation>saldo akhir</translation>
    </message>
    <message>
        <source>ends %@</source>
        <translation>berakhir %@</translation>
    </message>
    <message>
        <source>finished %@</source>
        <translation>selesai %@</translation>
    </message>
    <message>
        <source>no transactions</source>
        <translation>tanpa transaksi</translation>
    </message>
    <message>
        <source>prepared by %@</source>
        <translation>disiapkan oleh %@</translation>
    </message>
    <message>
        <source>Search memo, number or amount</source>
        <translation>Cari memo, nomor, atau jumlah</translation>
    </message>
    <message>
        <source>Add a missing transaction</source>
        <translation>Tambahkan transaksi yang hilang</translation>
    </message>
    <message>
        <source>Add and tick</source>
        <translation>Tambahkan dan centang</translation>
    </message>
    <message>
        <source>Charged to</source>
        <translation>Dibebankan ke</translation>
    </message>
    <message>
        <source>Couldn’t add the transaction</source>
        <translation>Tidak dapat menambahkan transaksi</translation>
    </message>
    <message>
        <source>Difference after adding</source>
        <translation>Selisih setelah ditambahkan</translation>
    </message>
    <message>
        <source>From the statement line %@ couldn’t match. It’s dated on the statement and comes back ticked, so the difference reaches %@.</source>
        <translation>Dari baris rekening koran yang tidak dapat dicocokkan oleh %@. Transaksi diberi tanggal sesuai rekening koran dan kembali tercentang, sehingga selisihnya mencapai %@.</translation>
    </message>
    <message>
        <source>In the statement period, %@</source>
        <translation>Dalam periode rekening koran, %@</translation>
    </message>
    <message>
        <source>It’s dated in the statement period and comes back ticked.</source>
        <translation>Transaksi diberi tanggal dalam periode rekening koran dan kembali tercentang.</translation>
    </message>
    <message>
        <source>Outside the statement; it will be dated %@</source>
        <translation>Di luar rekening koran; akan diberi tanggal %@</translation>
    </message>
    <message>
        <source>Paid to</source>
        <translation>Dibayar ke</translation>
    </message>
    <message>
        <source>Suggested from your import rules</source>
        <translation>Disarankan dari aturan impor Anda</translation>
    </message>
    <message>
        <source>The account being reconciled</source>
        <translation>Akun yang sedang direkonsiliasi</translation>
    </message>
    <message>
        <source>There’s no %@ rate for %@. Add one in Settings → Currencies, then try again.</source>
        <translation>Tidak ada kurs %@ untuk %@. Tambahkan di Pengaturan → Mata uang, lalu coba lagi.</translation>
    </message>
    <message>
        <source>What the statement says</source>
        <translation>Yang tertulis di rekening koran</translation>
    </message>
    <message numerus="yes">
        <source>%ld changes by AI apps are waiting for you to look over. They’re already in your books; undo any you don’t want.</source>
        <translation>
            <numerusform>%ld perubahan dari aplikasi AI menunggu Anda periksa. Semuanya sudah ada di pembukuan Anda; urungkan yang tidak Anda inginkan.</numerusform>
        </translation>
    </message>
    <message>
        <source>%ld of these records changed again since. Undoing would also remove those later changes.</source>
        <translation>%ld catatan ini berubah lagi sejak itu. Mengurungkan juga akan menghapus perubahan yang lebih baru itu.</translation>
    </message>
    <message>
        <source>Accounts &amp; tax</source>
        <translation>Akun &amp; pajak</translation>
    </message>
    <message>
        <source>Accounts used by invoices and bills</source>
        <translation>Akun yang dipakai faktur dan tagihan pembelian</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>Ditambahkan</translation>
    </message>
    <message>
        <source>Added %@</source>
        <translation>Menambahkan %@</translation>
    </message>
    <message numerus="yes">
        <source>Added %ld items</source>
        <translation>
            <numerusform>%ld item ditambahkan</numerusform>
        </translation>
    </message>
    <message>
        <source>Agent settings</source>
        <translation>Pengaturan agen</translation>
    </message>
    <message>
        <source>Amounts and accounts</source>
        <translation>Jumlah dan akun</translation>
    </message>
    <message>
        <source>App icon</source>
        <translation>Ikon aplikasi</translation>
    </message>
    <message>
        <source>Bank details</source>
        <translation>Detail bank</translation>
    </message>
    <message>
        <source>Business details</source>
        <translation>Detail usaha</translation>
    </message>
    <message>
        <source>Changed %@</source>
        <translation>Mengubah %@</translation>
    </message>
    <message numerus="yes">
        <source>Changed %ld items</source>
        <translation>
            <numerusform>%ld item diubah</numerusform>
        </translation>
    </message>
    <message>
        <source>Changed: %@</source>
        <translation>Diubah: %@</translation>
    </message>
    <message>
        <source>Closed the books through %@</source>
        <translation>Menutup pembukuan hingga %@</translation>
    </message>
    <message>
        <source>Closing date</source>
        <translation>Tanggal tutup buku</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Warna</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>Kredit</translation>
    </message>
    <message>
        <source>Edited %@</source>
        <translation>Menyunting %@</translation>
    </message>
    <message>
        <source>Every change to these books, yours and your AI apps’, is listed here for 90 days, and each can be undone.</source>
        <translation>Setiap perubahan pada pembukuan ini, dari Anda maupun aplikasi AI Anda, tercantum di sini selama 90 hari, dan masing-masing dapat diurungkan.</translation>
    </message>
    <message>
        <source>Exchange rates</source>
        <translation>Kurs</translation>
    </message>
    <message>
        <source>Footer note</source>
        <translation>Catatan kaki</translation>
    </message>
    <message>
        <source>Held at</source>
        <translation>Disimpan di</translation>
    </message>
    <message>
        <source>Hide changes</source>
        <translation>Sembunyikan perubahan</translation>
    </message>
    <message>
        <source>Imported %@</source>
        <translation>Mengimpor %@</translation>
    </message>
    <message>
        <source>Invoice design</source>
        <translation>Desain faktur</translation>
    </message>
    <message>
        <source>Invoice prefix</source>
        <translation>Awalan faktur</translation>
    </message>
    <message>
        <source>Issued bill %@</source>
        <translation>Mencatat tagihan pembelian %@</translation>
    </message>
    <message>
        <source>Issued invoice %@</source>
        <translation>Menerbitkan faktur %@</translation>
    </message>
    <message>
        <source>It’s tied to another record in this change, like an invoice and its entry. Undo the whole change instead.</source>
        <translation>Catatan ini terkait dengan catatan lain dalam perubahan ini, seperti faktur dan jurnalnya. Urungkan seluruh perubahan saja.</translation>
    </message>
    <message>
        <source>Kept 90 days</source>
        <translation>Disimpan 90 hari</translation>
    </message>
    <message>
        <source>Kept for 90 days in your books file. Changes in a closed period can’t be undone: reverse them with a journal entry, or reopen the period.</source>
        <translation>Disimpan 90 hari di berkas pembukuan Anda. Perubahan dalam periode yang sudah ditutup tidak dapat diurungkan: balik dengan jurnal, atau buka kembali periodenya.</translation>
    </message>
    <message>
        <source>Logo</source>
        <translation>Logo</translation>
    </message>
    <message>
        <source>Mark all reviewed</source>
        <translation>Tandai semua sudah ditinjau</translation>
    </message>
    <message>
        <source>Mark reviewed</source>
        <translation>Tandai sudah ditinjau</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Catatan</translation>
    </message>
    <message>
        <source>Nothing to review</source>
        <translation>Tidak ada yang perlu ditinjau</translation>
    </message>
    <message>
        <source>Now posts</source>
        <translation>Sekarang mencatat</translation>
    </message>
    <message>
        <source>Numbering</source>
        <translation>Penomoran</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Mati</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Nyala</translation>
    </message>
    <message>
        <source>Only this record goes back to how it was before the change. The rest of the change stays.</source>
        <translation>Hanya catatan ini yang kembali seperti sebelum perubahan. Sisa perubahan tetap.</translation>
    </message>
    <message>
        <source>Open Reconciliation</source>
        <translation>Buka rekonsiliasi</translation>
    </message>
    <message>
        <source>Open it where it lives; ‹ brings you back here</source>
        <translation>Buka di tempatnya; ‹ membawa Anda kembali ke sini</translation>
    </message>
    <message>
        <source>Opening date</source>
        <translation>Tanggal pembukaan</translation>
    </message>
    <message>
        <source>Recorded</source>
        <translation>Dicatat</translation>
    </message>
    <message>
        <source>Recorded %@</source>
        <translation>Mencatat %@</translation>
    </message>
    <message numerus="yes">
        <source>Recorded %ld entries</source>
        <translation>
            <numerusform>%ld entri dicatat</numerusform>
        </translation>
    </message>
    <message>
        <source>Recorded a payment on %@</source>
        <translation>Mencatat pembayaran pada %@</translation>
    </message>
    <message>
        <source>Removed</source>
        <translation>Dihapus</translation>
    </message>
    <message>
        <source>Removed %@</source>
        <translation>Menghapus %@</translation>
    </message>
    <message numerus="yes">
        <source>Removed %ld items</source>
        <translation>
            <numerusform>%ld item dihapus</numerusform>
        </translation>
    </message>
    <message>
        <source>Reopened the books</source>
        <translation>Membuka kembali pembukuan</translation>
    </message>
    <message>
        <source>Restored</source>
        <translation>Dipulihkan</translation>
    </message>
    <message>
        <source>Restored %@</source>
        <translation>Memulihkan %@</translation>
    </message>
    <message>
        <source>Search number, name or amount</source>
        <translation>Cari nomor, nama, atau jumlah</translation>
    </message>
    <message>
        <source>Show changes</source>
        <translation>Tampilkan perubahan</translation>
    </message>
    <message>
        <source>Some of these are on or before %@, when the books are closed. Reopen the period to undo them; undo the others one by one.</source>
        <translation>Sebagian bertanggal %@ atau sebelumnya, saat pembukuan sudah ditutup. Buka kembali periodenya untuk mengurungkannya; urungkan yang lain satu per satu.</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>Simbol</translation>
    </message>
    <message>
        <source>Tax ID on invoices</source>
        <translation>NPWP pada faktur</translation>
    </message>
    <message>
        <source>Tax settings</source>
        <translation>Pengaturan pajak</translation>
    </message>
    <message>
        <source>This change can’t be read any more.</source>
        <translation>Perubahan ini tidak dapat dibaca lagi.</translation>
    </message>
    <message>
        <source>This change was already undone.</source>
        <translation>Perubahan ini sudah diurungkan.</translation>
    </message>
    <message>
        <source>This touches %@, and the books are closed through %@. Reopen the period to undo it.</source>
        <translation>Ini menyentuh %@, dan pembukuan ditutup hingga %@. Buka kembali periodenya untuk mengurungkannya.</translation>
    </message>
    <message>
        <source>Try another kind or person, or clear the search.</source>
        <translation>Coba jenis atau orang lain, atau hapus pencarian.</translation>
    </message>
    <message>
        <source>Try another word, kind or person.</source>
        <translation>Coba kata, jenis, atau orang lain.</translation>
    </message>
    <message>
        <source>Undid: %@</source>
        <translation>Mengurungkan: %@</translation>
    </message>
    <message>
        <source>Undo all %ld</source>
        <translation>Urungkan semua %ld</translation>
    </message>
    <message>
        <source>Undo puts %@ back the way it was, as one new change you can redo.</source>
        <translation>Urungkan mengembalikan %@ seperti semula, sebagai satu perubahan baru yang dapat Anda ulangi.</translation>
    </message>
    <message>
        <source>Undo puts every record back the way it was, as one new change you can redo.</source>
        <translation>Urungkan mengembalikan setiap catatan seperti semula, sebagai satu perubahan baru yang dapat Anda ulangi.</translation>
    </message>
    <message>
        <source>Undo this change</source>
        <translation>Urungkan perubahan ini</translation>
    </message>
    <message>
        <source>Undo this one</source>
        <translation>Urungkan yang ini</translation>
    </message>
    <message>
        <source>Undone by %@ at %@</source>
        <translation>Diurungkan oleh %@ pukul %@</translation>
    </message>
    <message>
        <source>Undone by you at %@</source>
        <translation>Diurungkan oleh Anda pukul %@</translation>
    </message>
    <message>
        <source>Void reason</source>
        <translation>Alasan pembatalan</translation>
    </message>
    <message>
        <source>Voided %@</source>
        <translation>Membatalkan %@</translation>
    </message>
    <message>
        <source>Workspace name</source>
        <translation>Nama pembukuan</translation>
    </message>
    <message>
        <source>You asked</source>
        <translation>Anda meminta</translation>
    </message>
    <message>
        <source>and %ld more · Show all</source>
        <translation>dan %ld lagi · Tampilkan semua</translation>
    </message>
    <message>
        <source>in the chat</source>
        <translation>di chat</translation>
    </message>
    <message numerus="yes">
        <source>in the chat · %ld changes</source>
        <translation>
            <numerusform>di chat · %ld perubahan</numerusform>
        </translation>
    </message>
    <message>
        <source>this record</source>
        <translation>catatan ini</translation>
    </message>
    <message>
        <source>with its entry</source>
        <translation>beserta jurnalnya</translation>
    </message>
    <message>
        <source>Everyone</source>
        <translation>Semua orang</translation>
    </message>
    <message>
        <source>%@ is already used by another series. Pick another prefix so numbers never clash.</source>
        <translation>%@ sudah dipakai seri lain. Pilih prefiks lain agar nomor tidak pernah bentrok.</translation>
    </message>
    <message numerus="yes">
        <source>%ld documents</source>
        <translation>
            <numerusform>%ld dokumen</numerusform>
        </translation>
    </message>
    <message>
        <source>A rate entered for a date replaces any rate for that currency on the same day. Removing a rate doesn’t change entries already recorded with it.</source>
        <translation>Kurs yang dimasukkan untuk suatu tanggal menggantikan kurs mata uang itu pada hari yang sama. Menghapus kurs tidak mengubah entri yang sudah dicatat dengannya.</translation>
    </message>
    <message>
        <source>Add %@ rate</source>
        <translation>Tambah kurs %@</translation>
    </message>
    <message>
        <source>Add a rate so amounts in %@ can be shown in %@.</source>
        <translation>Tambahkan kurs agar jumlah dalam %@ bisa ditampilkan dalam %@.</translation>
    </message>
    <message>
        <source>Add rate</source>
        <translation>Tambah kurs</translation>
    </message>
    <message>
        <source>Adds the year, e.g. INV-2027-0001, and restarts at 1 every year.</source>
        <translation>Menambahkan tahun, mis. INV-2027-0001, dan mulai lagi dari 1 setiap tahun.</translation>
    </message>
    <message>
        <source>Closing the books</source>
        <translation>Tutup buku</translation>
    </message>
    <message>
        <source>Couldn’t remove the rate</source>
        <translation>Kurs tidak dapat dihapus</translation>
    </message>
    <message>
        <source>Couldn’t save the rate</source>
        <translation>Kurs tidak dapat disimpan</translation>
    </message>
    <message>
        <source>Currencies in use</source>
        <translation>Mata uang yang dipakai</translation>
    </message>
    <message>
        <source>Drafts have no number: an invoice or credit note gets the next number when it’s issued, so deleting a draft never leaves a gap. Quotes are numbered when they’re made, because they’re sent as drafts.</source>
        <translation>Draf tidak bernomor: faktur atau nota kredit mendapat nomor berikutnya saat diterbitkan, jadi menghapus draf tidak pernah meninggalkan celah. Penawaran diberi nomor saat dibuat, karena dikirim sebagai draf.</translation>
    </message>
    <message>
        <source>Enter a rate above zero.</source>
        <translation>Masukkan kurs di atas nol.</translation>
    </message>
    <message>
        <source>Enter a whole number, %ld or higher.</source>
        <translation>Masukkan bilangan bulat, %ld atau lebih.</translation>
    </message>
    <message>
        <source>Entries already recorded keep their own rate. Reports and revaluations on that day use the rate before it, if there is one.</source>
        <translation>Entri yang sudah dicatat tetap memakai kursnya sendiri. Laporan dan revaluasi pada hari itu memakai kurs sebelumnya, jika ada.</translation>
    </message>
    <message>
        <source>Every account, invoice and bill can use any currency below. Reports, budgets and goals are shown in your reporting currency.</source>
        <translation>Setiap akun, faktur, dan tagihan pembelian dapat memakai mata uang mana pun di bawah. Laporan, anggaran, dan target ditampilkan dalam mata uang pelaporan Anda.</translation>
    </message>
    <message>
        <source>Give it a prefix, like INV-.</source>
        <translation>Beri prefiks, misalnya INV-.</translation>
    </message>
    <message>
        <source>How new invoices, bills and journal entries are numbered. Numbers never repeat, which tax offices in most countries require.</source>
        <translation>Cara faktur, tagihan pembelian, dan entri jurnal baru diberi nomor. Nomor tidak pernah berulang, seperti yang diwajibkan kantor pajak di sebagian besar negara.</translation>
    </message>
    <message>
        <source>Last %@</source>
        <translation>Terakhir %@</translation>
    </message>
    <message>
        <source>Locks a finished period so nothing on or before the date can change. Reopen it to fix something.</source>
        <translation>Mengunci periode yang selesai agar tidak ada yang berubah pada atau sebelum tanggal itu. Buka lagi untuk memperbaiki sesuatu.</translation>
    </message>
    <message>
        <source>Month-end revaluation and reports use the %@ rate (%@) until you add one. Rates come from you; Kelvo never fetches them.</source>
        <translation>Revaluasi akhir bulan dan laporan memakai kurs %@ (%@) sampai Anda menambahkannya. Kurs berasal dari Anda; Kelvo tidak pernah mengambilnya.</translation>
    </message>
    <message>
        <source>No %@ rate for %@ yet</source>
        <translation>Belum ada kurs %@ untuk %@</translation>
    </message>
    <message>
        <source>No rate yet</source>
        <translation>Belum ada kurs</translation>
    </message>
    <message>
        <source>Numbers only move forward. The lowest it takes is %ld.</source>
        <translation>Nomor hanya maju. Nilai terendah yang bisa dipakai adalah %ld.</translation>
    </message>
    <message>
        <source>Pick a currency other than %@.</source>
        <translation>Pilih mata uang selain %@.</translation>
    </message>
    <message>
        <source>Rate history</source>
        <translation>Riwayat kurs</translation>
    </message>
    <message>
        <source>Remove the %@ rate for %@?</source>
        <translation>Hapus kurs %@ untuk %@?</translation>
    </message>
    <message>
        <source>Remove this rate</source>
        <translation>Hapus kurs ini</translation>
    </message>
    <message>
        <source>Reopen the books to change this.</source>
        <translation>Buka kembali pembukuan untuk mengubah ini.</translation>
    </message>
    <message>
        <source>Reporting currency · %@</source>
        <translation>Mata uang pelaporan · %@</translation>
    </message>
    <message>
        <source>Set the day your opening balances are dated. Reports show “—” for anything earlier.</source>
        <translation>Tetapkan tanggal saldo awal Anda. Laporan menampilkan “—” untuk apa pun sebelumnya.</translation>
    </message>
    <message>
        <source>Set when the books were created. Rates read as the weaker currency per 1 of the stronger.</source>
        <translation>Ditetapkan saat pembukuan dibuat. Kurs dibaca sebagai mata uang yang lebih lemah per 1 mata uang yang lebih kuat.</translation>
    </message>
    <message>
        <source>Start again each year</source>
        <translation>Mulai lagi setiap tahun</translation>
    </message>
    <message>
        <source>Starts on %@. Until then numbers continue as they are.</source>
        <translation>Mulai pada %@. Sampai saat itu nomor berlanjut seperti biasa.</translation>
    </message>
    <message>
        <source>Stored on this computer only</source>
        <translation>Hanya disimpan di komputer ini</translation>
    </message>
    <message>
        <source>The next number can only move forward. AI apps use the same series, so an invoice drafted by an agent gets the next number like any other.</source>
        <translation>Nomor berikutnya hanya bisa maju. Aplikasi AI memakai seri yang sama, jadi faktur yang dibuat agen mendapat nomor berikutnya seperti yang lain.</translation>
    </message>
    <message>
        <source>Type it the other way round</source>
        <translation>Ketik dengan arah sebaliknya</translation>
    </message>
    <message>
        <source>When your year starts, and how far the books are locked.</source>
        <translation>Kapan tahun Anda dimulai, dan sejauh mana pembukuan dikunci.</translation>
    </message>
    <message>
        <source>Your books start the next day, %@. Reports show “—” for anything earlier.</source>
        <translation>Pembukuan Anda dimulai keesokan harinya, %@. Laporan menampilkan “—” untuk apa pun sebelumnya.</translation>
    </message>
    <message>
        <source>About Kelvo</source>
        <translation>Tentang Kelvo</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Tampilan</translation>
    </message>
    <message>
        <source>Backup &amp; sharing</source>
        <translation>Cadangan &amp; berbagi</translation>
    </message>
    <message>
        <source>Business</source>
        <translation>Bisnis</translation>
    </message>
    <message>
        <source>Data &amp; AI</source>
        <translation>Data dan AI</translation>
    </message>
    <message>
        <source>Language &amp; region</source>
        <translation>Bahasa &amp; wilayah</translation>
    </message>
    <message>
        <source>Privacy &amp; security</source>
        <translation>Privasi &amp; keamanan</translation>
    </message>
    <message>
        <source>Digits</source>
        <translation>Digit</translation>
    </message>
    <message>
        <source>Next number</source>
        <translation>Nomor berikutnya</translation>
    </message>
    <message>
        <source>Prefix</source>
        <translation>Prefiks</translation>
    </message>
    <message numerus="yes">
        <source>%ld minutes</source>
        <translation>
            <numerusform>%ld menit</numerusform>
        </translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 jam</translation>
    </message>
    <message>
        <source>AI apps</source>
        <translation>Aplikasi AI</translation>
    </message>
    <message>
        <source>Allowed</source>
        <translation>Diizinkan</translation>
    </message>
    <message>
        <source>Anyone with this computer could read your books from its disk. Keep your home folder on an encrypted disk.</source>
        <translation>Siapa pun yang memegang komputer ini bisa membaca pembukuan Anda dari disknya. Simpan folder home Anda di disk terenkripsi.</translation>
    </message>
    <message>
        <source>Asks for your login password when Kelvo opens. Nothing new to remember and nothing to lose.</source>
        <translation>Meminta kata sandi login saat Kelvo dibuka. Tidak ada yang baru untuk diingat dan tidak ada yang hilang.</translation>
    </message>
    <message>
        <source>Block</source>
        <translation>Blokir</translation>
    </message>
    <message>
        <source>Coming back always asks first.</source>
        <translation>Saat kembali selalu diminta dulu.</translation>
    </message>
    <message>
        <source>Disk encryption</source>
        <translation>Enkripsi disk</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Aktif</translation>
    </message>
    <message>
        <source>Forget: it asks again next time</source>
        <translation>Lupakan: akan bertanya lagi lain kali</translation>
    </message>
    <message>
        <source>Kelvo can’t check passwords on this computer, so it can’t be locked.</source>
        <translation>Kelvo tidak bisa memeriksa kata sandi di komputer ini, jadi tidak bisa dikunci.</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Kunci</translation>
    </message>
    <message>
        <source>Lock Kelvo with your login password</source>
        <translation>Kunci Kelvo dengan kata sandi login</translation>
    </message>
    <message>
        <source>Lock after</source>
        <translation>Kunci setelah</translation>
    </message>
    <message>
        <source>Lock when the computer sleeps or the screen locks</source>
        <translation>Kunci saat komputer tidur atau layar terkunci</translation>
    </message>
    <message>
        <source>Never while open</source>
        <translation>Tidak pernah saat terbuka</translation>
    </message>
    <message>
        <source>New AI apps ask before they connect</source>
        <translation>Aplikasi AI baru meminta izin sebelum terhubung</translation>
    </message>
    <message>
        <source>Not allowed</source>
        <translation>Tidak diizinkan</translation>
    </message>
    <message>
        <source>PDFs can be locked with a password from the Export sheet, or by your agent. Send the password separately.</source>
        <translation>PDF dapat dikunci dengan kata sandi dari lembar Ekspor, atau oleh agen Anda. Kirim kata sandinya secara terpisah.</translation>
    </message>
    <message>
        <source>Sending</source>
        <translation>Pengiriman</translation>
    </message>
    <message>
        <source>The first time an app connects, Kelvo asks you to allow it, and remembers which program it was. Another program using the same name asks again.</source>
        <translation>Saat aplikasi pertama kali terhubung, Kelvo meminta izin Anda dan mengingat programnya. Program lain dengan nama sama akan bertanya lagi.</translation>
    </message>
    <message>
        <source>This computer</source>
        <translation>Komputer ini</translation>
    </message>
    <message>
        <source>When Kelvo hasn’t been used for this long</source>
        <translation>Saat Kelvo tidak dipakai selama ini</translation>
    </message>
    <message>
        <source>Your books are a file on this computer. These keep them private when someone else is at your desk, when your computer is lost, and when an AI app asks to connect.</source>
        <translation>Pembukuan Anda adalah file di komputer ini. Pengaturan ini menjaganya tetap privat saat orang lain di meja Anda, saat komputer hilang, dan saat aplikasi AI meminta terhubung.</translation>
    </message>
    <message>
        <source>Your books, backups and exports are encrypted on disk whenever this computer is off or locked.</source>
        <translation>Pembukuan, cadangan, dan ekspor Anda terenkripsi di disk setiap kali komputer ini mati atau terkunci.</translation>
    </message>
    <message>
        <source>A setup to review or changes to approve, when Kelvo isn’t in front</source>
        <translation>Pengaturan untuk ditinjau atau perubahan untuk disetujui, saat Kelvo tidak di depan</translation>
    </message>
    <message>
        <source>Agent changes to review</source>
        <translation>Perubahan agen untuk ditinjau</translation>
    </message>
    <message>
        <source>Agent waiting for you</source>
        <translation>Agen menunggu Anda</translation>
    </message>
    <message>
        <source>Bills to pay</source>
        <translation>Tagihan pembelian untuk dibayar</translation>
    </message>
    <message>
        <source>Changes an agent made while Kelvo isn’t in front</source>
        <translation>Perubahan yang dibuat agen saat Kelvo tidak di depan</translation>
    </message>
    <message>
        <source>Close last month</source>
        <translation>Tutup bulan lalu</translation>
    </message>
    <message>
        <source>Day after · overdue</source>
        <translation>Sehari setelahnya · terlambat</translation>
    </message>
    <message>
        <source>Days before a bill’s due date, so it’s paid on time</source>
        <translation>Hari sebelum jatuh tempo tagihan pembelian, agar dibayar tepat waktu</translation>
    </message>
    <message>
        <source>Days before a bond or deposit matures or a coupon is paid, and when a price is a month old</source>
        <translation>Hari sebelum obligasi atau deposito jatuh tempo atau kupon dibayar, dan saat harga sudah sebulan</translation>
    </message>
    <message>
        <source>Days before a quote’s valid-until date, while the customer can still say yes</source>
        <translation>Hari sebelum masa berlaku penawaran habis, selagi pelanggan masih bisa setuju</translation>
    </message>
    <message>
        <source>Days before filing and paying dates from your tax codes, with what’s owed so far</source>
        <translation>Hari sebelum tanggal lapor dan bayar dari kode pajak Anda, dengan jumlah terutang sejauh ini</translation>
    </message>
    <message>
        <source>Days before the due date, to send the customer a reminder, and the day after if it’s still unpaid</source>
        <translation>Hari sebelum jatuh tempo, untuk mengingatkan pelanggan, dan sehari setelahnya jika belum dibayar</translation>
    </message>
    <message>
        <source>Every reminder arrives at this time on its day</source>
        <translation>Setiap pengingat datang pada jam ini di harinya</translation>
    </message>
    <message>
        <source>If last month isn’t closed yet: reconcile the banks and lock it</source>
        <translation>Jika bulan lalu belum ditutup: rekonsiliasi bank dan kunci</translation>
    </message>
    <message>
        <source>Invoices customers owe</source>
        <translation>Faktur yang terutang pelanggan</translation>
    </message>
    <message>
        <source>Kelvo reminds you before money is due and when an agent is waiting, even when it isn’t in front. One place for every reminder; notifications stay on this computer.</source>
        <translation>Kelvo mengingatkan Anda sebelum uang jatuh tempo dan saat agen menunggu, meski tidak di depan. Satu tempat untuk setiap pengingat; notifikasi tetap di komputer ini.</translation>
    </message>
    <message>
        <source>Money due</source>
        <translation>Uang jatuh tempo</translation>
    </message>
    <message>
        <source>On the %@</source>
        <translation>Tanggal %@</translation>
    </message>
    <message>
        <source>On the day</source>
        <translation>Pada harinya</translation>
    </message>
    <message>
        <source>Quotes about to expire</source>
        <translation>Penawaran yang akan berakhir</translation>
    </message>
    <message>
        <source>Ready to make or confirm</source>
        <translation>Siap dibuat atau dikonfirmasi</translation>
    </message>
    <message>
        <source>Remind me at</source>
        <translation>Ingatkan saya pukul</translation>
    </message>
    <message>
        <source>Repeating invoices and bills to make, entries waiting as drafts, and items set to remind you: the day before or on the day</source>
        <translation>Faktur dan tagihan pembelian berulang untuk dibuat, entri yang menunggu sebagai draf, dan item yang diatur untuk mengingatkan: sehari sebelum atau pada harinya</translation>
    </message>
    <message>
        <source>Tax deadlines</source>
        <translation>Tenggat pajak</translation>
    </message>
    <message>
        <source>When</source>
        <translation>Kapan</translation>
    </message>
    <message>
        <source>Your desktop decides whether Kelvo may show notifications. Change that any time in its notification settings.</source>
        <translation>Desktop Anda menentukan apakah Kelvo boleh menampilkan notifikasi. Ubah kapan saja di pengaturan notifikasinya.</translation>
    </message>
    <message>
        <source>AI replies</source>
        <translation>Balasan AI</translation>
    </message>
    <message>
        <source>App language</source>
        <translation>Bahasa aplikasi</translation>
    </message>
    <message>
        <source>App language · %@</source>
        <translation>Bahasa aplikasi · %@</translation>
    </message>
    <message>
        <source>Calendar and weekly totals</source>
        <translation>Kalender dan total mingguan</translation>
    </message>
    <message>
        <source>Chat, report analysis and agent notes are written in</source>
        <translation>Bahasa obrolan, analisis laporan, dan catatan agen</translation>
    </message>
    <message>
        <source>Currently %@</source>
        <translation>Saat ini %@</translation>
    </message>
    <message>
        <source>Formats &amp; documents</source>
        <translation>Format &amp; dokumen</translation>
    </message>
    <message>
        <source>How amounts are written</source>
        <translation>Cara jumlah ditulis</translation>
    </message>
    <message>
        <source>Invoice &amp; document language</source>
        <translation>Bahasa faktur &amp; dokumen</translation>
    </message>
    <message>
        <source>Language only changes the app for you. Your books, amounts and reports stay the same.</source>
        <translation>Bahasa hanya mengubah aplikasi untuk Anda. Pembukuan, jumlah, dan laporan Anda tetap sama.</translation>
    </message>
    <message>
        <source>New invoices use the contact’s language, else this</source>
        <translation>Faktur baru memakai bahasa kontak, jika tidak ini</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>Angka</translation>
    </message>
    <message>
        <source>Same as app</source>
        <translation>Sama dengan aplikasi</translation>
    </message>
    <message>
        <source>Week starts on</source>
        <translation>Minggu dimulai pada</translation>
    </message>
    <message>
        <source>Accent colour</source>
        <translation>Warna aksen</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Biru</translation>
    </message>
    <message>
        <source>Brown</source>
        <translation>Cokelat</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Sian</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Gelap</translation>
    </message>
    <message>
        <source>Graphite</source>
        <translation>Grafit</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Hijau</translation>
    </message>
    <message>
        <source>How Kelvo looks on this computer. Your books and exports aren’t affected.</source>
        <translation>Tampilan Kelvo di komputer ini. Pembukuan dan ekspor Anda tidak terpengaruh.</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Terang</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Limau</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Oranye</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>Merah muda</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Ungu</translation>
    </message>
    <message>
        <source>The main button, what’s selected, switches and focus.</source>
        <translation>Tombol utama, yang dipilih, sakelar, dan fokus.</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Kuning</translation>
    </message>
    <message>
        <source>AI agents run on your computer and see your books only through the access you allow in Settings → AI agents.</source>
        <translation>Agen AI berjalan di komputer Anda dan hanya melihat pembukuan Anda melalui akses yang Anda izinkan di Pengaturan → Agen AI.</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Periksa pembaruan</translation>
    </message>
    <message>
        <source>Check for updates automatically</source>
        <translation>Periksa pembaruan secara otomatis</translation>
    </message>
    <message>
        <source>Contact support</source>
        <translation>Hubungi dukungan</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Unduh</translation>
    </message>
    <message>
        <source>Download it from the page that opens and install it as you installed Kelvo. Your books aren’t touched.</source>
        <translation>Unduh dari halaman yang terbuka dan pasang seperti Anda memasang Kelvo. Pembukuan Anda tidak disentuh.</translation>
    </message>
    <message>
        <source>Once a day. Kelvo only reads the version number; nothing about your books is sent.</source>
        <translation>Sekali sehari. Kelvo hanya membaca nomor versi; tidak ada tentang pembukuan Anda yang dikirim.</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>Privasi</translation>
    </message>
    <message>
        <source>Released %@</source>
        <translation>Dirilis %@</translation>
    </message>
    <message>
        <source>Settings gather the business, currencies, fiscal year, numbering, language, privacy, notifications and appearance in one place</source>
        <translation>Pengaturan mengumpulkan bisnis, mata uang, tahun buku, penomoran, bahasa, privasi, notifikasi, dan tampilan di satu tempat</translation>
    </message>
    <message>
        <source>Tax figures are worked out from what you record. They aren’t tax advice.</source>
        <translation>Angka pajak dihitung dari yang Anda catat. Itu bukan nasihat pajak.</translation>
    </message>
    <message>
        <source>The app lock and its idle time are set under Privacy &amp; security</source>
        <translation>Kunci aplikasi dan waktu diamnya diatur di Privasi &amp; keamanan</translation>
    </message>
    <message>
        <source>This build doesn’t check for updates</source>
        <translation>Build ini tidak memeriksa pembaruan</translation>
    </message>
    <message>
        <source>Version %@ (%@)</source>
        <translation>Versi %@ (%@)</translation>
    </message>
    <message>
        <source>Version, updates and what’s new.</source>
        <translation>Versi, pembaruan, dan yang baru.</translation>
    </message>
    <message>
        <source>What’s new in %@</source>
        <translation>Yang baru di %@</translation>
    </message>
    <message>
        <source>You have %@</source>
        <translation>Anda memakai %@</translation>
    </message>
    <message>
        <source>Your books are a file on this computer. Kelvo has no account and no server, and sends nothing about them anywhere.</source>
        <translation>Pembukuan Anda adalah file di komputer ini. Kelvo tidak punya akun maupun server, dan tidak mengirim apa pun tentangnya ke mana pun.</translation>
    </message>
    <message>
        <source>You’re up to date</source>
        <translation>Anda sudah memakai versi terbaru</translation>
    </message>
    <message>
        <source>Agent replies are written in</source>
        <translation>Balasan agen ditulis dalam</translation>
    </message>
    <message>
        <source>Always, whatever you choose: agents can’t change closed periods, they void or reverse posted entries instead of deleting them, and they never move money. Kelvo isn’t connected to any bank.</source>
        <translation>Selalu, apa pun pilihan Anda: agen tidak bisa mengubah periode yang ditutup, mereka membatalkan atau membalik entri yang diposting alih-alih menghapusnya, dan tidak pernah memindahkan uang. Kelvo tidak terhubung ke bank mana pun.</translation>
    </message>
    <message>
        <source>Applies to every app with full access, and to the chat in Kelvo whichever model runs it. Read-only apps can look but not change anything.</source>
        <translation>Berlaku untuk setiap aplikasi dengan akses penuh, dan untuk obrolan di Kelvo apa pun modelnya. Aplikasi hanya-baca bisa melihat tetapi tidak mengubah apa pun.</translation>
    </message>
    <message>
        <source>Apps &amp; permissions</source>
        <translation>Aplikasi &amp; izin</translation>
    </message>
    <message>
        <source>Ask first</source>
        <translation>Tanya dulu</translation>
    </message>
    <message>
        <source>Chat with your books inside Kelvo, or connect your own AI app. Every change an AI makes is marked with an AI badge and can be undone in Activity.</source>
        <translation>Mengobrol tentang pembukuan Anda di Kelvo, atau hubungkan aplikasi AI Anda sendiri. Setiap perubahan oleh AI ditandai lencana AI dan bisa dibatalkan di Aktivitas.</translation>
    </message>
    <message>
        <source>Connected apps</source>
        <translation>Aplikasi terhubung</translation>
    </message>
    <message>
        <source>Connected · last used %@</source>
        <translation>Terhubung · terakhir dipakai %@</translation>
    </message>
    <message>
        <source>Full access</source>
        <translation>Akses penuh</translation>
    </message>
    <message>
        <source>No app has connected yet. Connect one with the set-up of its MCP servers, then ask it something about your books.</source>
        <translation>Belum ada aplikasi yang terhubung. Hubungkan lewat pengaturan server MCP-nya, lalu tanyakan sesuatu tentang pembukuan Anda.</translation>
    </message>
    <message>
        <source>Read only</source>
        <translation>Hanya baca</translation>
    </message>
    <message>
        <source>Set in Language &amp; region</source>
        <translation>Diatur di Bahasa &amp; wilayah</translation>
    </message>
    <message>
        <source>What agents see, and how they answer.</source>
        <translation>Apa yang dilihat agen, dan cara mereka menjawab.</translation>
    </message>
    <message>
        <source>What full access allows</source>
        <translation>Yang diizinkan akses penuh</translation>
    </message>
    <message>
        <source>Automatic backups</source>
        <translation>Cadangan otomatis</translation>
    </message>
    <message>
        <source>Backed up just now</source>
        <translation>Baru saja dicadangkan</translation>
    </message>
    <message>
        <source>Branded PDF: cover, commentary and the main reports</source>
        <translation>PDF bermerek: sampul, komentar, dan laporan utama</translation>
    </message>
    <message>
        <source>CSV of every line, for spreadsheets or another accounting app</source>
        <translation>CSV setiap baris, untuk spreadsheet atau aplikasi akuntansi lain</translation>
    </message>
    <message>
        <source>Couldn’t restore</source>
        <translation>Tidak dapat memulihkan</translation>
    </message>
    <message>
        <source>Everything: accounts, entries, settings and history. Importing merges by ID, so nothing is duplicated.</source>
        <translation>Semuanya: akun, entri, pengaturan, dan riwayat. Impor menggabungkan berdasarkan ID, jadi tidak ada yang ganda.</translation>
    </message>
    <message>
        <source>Export data</source>
        <translation>Ekspor data</translation>
    </message>
    <message>
        <source>Import &amp; merge…</source>
        <translation>Impor &amp; gabungkan…</translation>
    </message>
    <message>
        <source>Month-end pack</source>
        <translation>Paket akhir bulan</translation>
    </message>
    <message>
        <source>One a day, in “%@”. The newest 30 are kept.</source>
        <translation>Satu per hari, di “%@”. 30 terbaru disimpan.</translation>
    </message>
    <message>
        <source>Restore from a backup</source>
        <translation>Pulihkan dari cadangan</translation>
    </message>
    <message>
        <source>Restore this backup?</source>
        <translation>Pulihkan cadangan ini?</translation>
    </message>
    <message>
        <source>Restore…</source>
        <translation>Pulihkan…</translation>
    </message>
    <message>
        <source>Restoring replaces your books with the backup, as one change you can undo in Activity. Today’s books are backed up first.</source>
        <translation>Pemulihan mengganti pembukuan Anda dengan cadangan, sebagai satu perubahan yang bisa dibatalkan di Aktivitas. Pembukuan hari ini dicadangkan dulu.</translation>
    </message>
    <message>
        <source>These books aren’t saved to disk.</source>
        <translation>Pembukuan ini tidak disimpan ke disk.</translation>
    </message>
    <message>
        <source>Workspace file · .%@</source>
        <translation>File ruang kerja · .%@</translation>
    </message>
    <message>
        <source>Your books live only on this computer. To share with your accountant or a partner, export a file. They import it into their own copy of the app.</source>
        <translation>Pembukuan Anda hanya ada di komputer ini. Untuk berbagi dengan akuntan atau mitra, ekspor file. Mereka mengimpornya ke salinan aplikasi mereka.</translation>
    </message>
    <message>
        <source>Your books will be replaced with this backup. You can undo it in Activity.</source>
        <translation>Pembukuan Anda akan diganti dengan cadangan ini. Anda bisa membatalkannya di Aktivitas.</translation>
    </message>
    <message>
        <source>%@ Setup files</source>
        <translation>File penyiapan %@</translation>
    </message>
    <message>
        <source>%@ asked you something</source>
        <translation>%@ menanyakan sesuatu</translation>
    </message>
    <message>
        <source>%@ connected · setup changes wait for your approval</source>
        <translation>%@ terhubung · perubahan penyiapan menunggu persetujuan Anda</translation>
    </message>
    <message>
        <source>%@ is set up. %@ did most of it; you approved it.</source>
        <translation>%@ sudah siap. %@ mengerjakan sebagian besar; Anda menyetujuinya.</translation>
    </message>
    <message>
        <source>%@ is set up. Everything from here is ordinary bookkeeping.</source>
        <translation>%@ sudah siap. Selanjutnya hanya pembukuan biasa.</translation>
    </message>
    <message>
        <source>%@ is working on your books</source>
        <translation>%@ sedang mengerjakan pembukuan Anda</translation>
    </message>
    <message>
        <source>%@ may be waiting for your answer</source>
        <translation>%@ mungkin menunggu jawaban Anda</translation>
    </message>
    <message>
        <source>%@, books start %@</source>
        <translation>%@, pembukuan mulai %@</translation>
    </message>
    <message numerus="yes">
        <source>%ld accounts · optional review: rename, add or archive any to match your business.</source>
        <translation>
            <numerusform>%ld akun · tinjauan opsional: ganti nama, tambah, atau arsipkan sesuai usaha Anda.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 · It reads</source>
        <translation>1 · Membaca</translation>
    </message>
    <message>
        <source>2 · It asks</source>
        <translation>2 · Bertanya</translation>
    </message>
    <message>
        <source>3 · You approve</source>
        <translation>3 · Anda menyetujui</translation>
    </message>
    <message>
        <source>A new business: nothing to bring over. The first entry is the first day.</source>
        <translation>Usaha baru: tidak ada yang perlu dibawa. Entri pertama adalah hari pertama.</translation>
    </message>
    <message>
        <source>Add business details</source>
        <translation>Tambahkan detail usaha</translation>
    </message>
    <message>
        <source>Add my recurring items: rent, payroll, subscriptions and retainers. Ask me what repeats and how often.</source>
        <translation>Tambahkan item berulang saya: sewa, gaji, langganan, dan retainer. Tanyakan apa yang berulang dan seberapa sering.</translation>
    </message>
    <message>
        <source>Add recurring item</source>
        <translation>Tambah item berulang</translation>
    </message>
    <message>
        <source>Almost there</source>
        <translation>Hampir selesai</translation>
    </message>
    <message>
        <source>Answer in the chat and it carries on.</source>
        <translation>Jawab di obrolan dan ia akan melanjutkan.</translation>
    </message>
    <message>
        <source>Ask %@</source>
        <translation>Tanya %@</translation>
    </message>
    <message>
        <source>Ask %@ to finish it</source>
        <translation>Minta %@ menyelesaikannya</translation>
    </message>
    <message>
        <source>Ask me about anything you can’t tell from them, then send everything in one propose_setup: accounts, opening balances, contacts, tax codes and business details.</source>
        <translation>Tanyakan apa pun yang tidak bisa Anda ketahui dari file itu, lalu kirim semuanya dalam satu propose_setup: akun, saldo awal, kontak, kode pajak, dan detail usaha.</translation>
    </message>
    <message>
        <source>Ask me for my last balance sheet, bank statements or old chart of accounts.</source>
        <translation>Minta neraca terakhir, rekening koran, atau bagan akun lama saya.</translation>
    </message>
    <message>
        <source>Balances, accounts, contacts and tax from your files.</source>
        <translation>Saldo, akun, kontak, dan pajak dari file Anda.</translation>
    </message>
    <message>
        <source>Bank and card accounts</source>
        <translation>Rekening bank dan kartu</translation>
    </message>
    <message>
        <source>By %@ [month]</source>
        <translation>Pada %@</translation>
    </message>
    <message>
        <source>By %@</source>
        <translation>Oleh %@</translation>
    </message>
    <message>
        <source>CSV, Excel or PDF from your bank</source>
        <translation>CSV, Excel, atau PDF dari bank Anda</translation>
    </message>
    <message>
        <source>Call get_setup first.</source>
        <translation>Panggil get_setup terlebih dahulu.</translation>
    </message>
    <message>
        <source>Cash, revenue or runway</source>
        <translation>Kas, pendapatan, atau daya tahan kas</translation>
    </message>
    <message>
        <source>Check what’s left</source>
        <translation>Periksa sisanya</translation>
    </message>
    <message>
        <source>Checked against the books before it reached you</source>
        <translation>Sudah diperiksa terhadap pembukuan sebelum sampai kepada Anda</translation>
    </message>
    <message>
        <source>Choose files…</source>
        <translation>Pilih file…</translation>
    </message>
    <message>
        <source>Choose the files your agent should read: balance sheet, statements, chart of accounts</source>
        <translation>Pilih file yang harus dibaca agen Anda: neraca, rekening koran, bagan akun</translation>
    </message>
    <message>
        <source>Command and arguments (stdio):</source>
        <translation>Perintah dan argumen (stdio):</translation>
    </message>
    <message>
        <source>Connect your agent</source>
        <translation>Hubungkan agen Anda</translation>
    </message>
    <message>
        <source>Connect your agent once, hand it your old balance sheet, bank statements or chart of accounts, and it does the rest. It asks you when something needs your say, and you approve what it changes.</source>
        <translation>Hubungkan agen Anda sekali, berikan neraca lama, rekening koran, atau bagan akun, dan ia mengerjakan sisanya. Ia bertanya saat butuh keputusan Anda, dan Anda menyetujui apa yang diubahnya.</translation>
    </message>
    <message>
        <source>Copied: paste it in %@</source>
        <translation>Disalin: tempel di %@</translation>
    </message>
    <message>
        <source>Copy for %@</source>
        <translation>Salin untuk %@</translation>
    </message>
    <message>
        <source>Couldn’t add the files</source>
        <translation>Tidak dapat menambahkan file</translation>
    </message>
    <message>
        <source>Drop files here, or choose them</source>
        <translation>Letakkan file di sini, atau pilih</translation>
    </message>
    <message>
        <source>Drop last year’s balance sheet, bank statements, an old chart of accounts or a client list. Your agent reads them, asks you about anything it can’t tell, and sends the whole setup for you to approve.</source>
        <translation>Letakkan neraca tahun lalu, rekening koran, bagan akun lama, atau daftar klien. Agen Anda membacanya, menanyakan hal yang tidak bisa ia ketahui, lalu mengirim seluruh penyiapan untuk Anda setujui.</translation>
    </message>
    <message>
        <source>Enter opening balances</source>
        <translation>Masukkan saldo awal</translation>
    </message>
    <message>
        <source>Every transaction since the business began is in the books.</source>
        <translation>Setiap transaksi sejak usaha dimulai ada di pembukuan.</translation>
    </message>
    <message numerus="yes">
        <source>Every transaction since the business began is in the books: %ld entries from %@.</source>
        <translation>
            <numerusform>Setiap transaksi sejak usaha dimulai ada di pembukuan: %ld entri sejak %@.</numerusform>
        </translation>
    </message>
    <message>
        <source>Excel, PDF, CSV or images · copied to “%@” next to your books</source>
        <translation>Excel, PDF, CSV, atau gambar · disalin ke “%@” di samping pembukuan Anda</translation>
    </message>
    <message>
        <source>Fill in my business details: legal name, address and tax ID. Ask me for anything you don’t know.</source>
        <translation>Isi detail usaha saya: nama resmi, alamat, dan NPWP. Tanyakan apa pun yang tidak Anda ketahui.</translation>
    </message>
    <message>
        <source>Full history brought in</source>
        <translation>Seluruh riwayat dimasukkan</translation>
    </message>
    <message>
        <source>Go straight to the checklist</source>
        <translation>Langsung ke daftar periksa</translation>
    </message>
    <message>
        <source>Go to Overview</source>
        <translation>Ke Ringkasan</translation>
    </message>
    <message>
        <source>Hand it your files</source>
        <translation>Serahkan file Anda</translation>
    </message>
    <message>
        <source>Hand your agent what you have</source>
        <translation>Serahkan apa yang Anda miliki kepada agen</translation>
    </message>
    <message>
        <source>Help me enter opening balances as of %@. Ask me for each bank, card and loan balance, or read my last balance sheet, then send them in propose_setup.</source>
        <translation>Bantu saya memasukkan saldo awal per %@. Tanyakan saldo setiap bank, kartu, dan pinjaman, atau baca neraca terakhir saya, lalu kirim dalam propose_setup.</translation>
    </message>
    <message>
        <source>How your books begin: pick the one that’s true for you.</source>
        <translation>Bagaimana pembukuan Anda dimulai: pilih yang sesuai.</translation>
    </message>
    <message>
        <source>It works in the chat on the right. Answer its questions there; this page shows what’s done. Nothing changes until you approve.</source>
        <translation>Ia bekerja di obrolan di sebelah kanan. Jawab pertanyaannya di sana; halaman ini menampilkan yang sudah selesai. Tidak ada yang berubah sampai Anda menyetujui.</translation>
    </message>
    <message>
        <source>Items: %ld</source>
        <translation>Item: %ld</translation>
    </message>
    <message>
        <source>Its progress shows here as it works.</source>
        <translation>Kemajuannya tampil di sini saat bekerja.</translation>
    </message>
    <message>
        <source>Last heard from %@ %@</source>
        <translation>Terakhir ada kabar dari %@ %@</translation>
    </message>
    <message>
        <source>Left out: %@ (moved or deleted).</source>
        <translation>Dilewati: %@ (dipindahkan atau dihapus).</translation>
    </message>
    <message>
        <source>Let your AI agent set up your books</source>
        <translation>Biarkan agen AI menyiapkan pembukuan Anda</translation>
    </message>
    <message>
        <source>Locate…</source>
        <translation>Cari…</translation>
    </message>
    <message>
        <source>Logo, legal name, address and tax ID. Shown on every invoice and report.</source>
        <translation>Logo, nama resmi, alamat, dan NPWP. Tampil di setiap faktur dan laporan.</translation>
    </message>
    <message>
        <source>Look it over, then apply it, or discard it and ask for another.</source>
        <translation>Periksa, lalu terapkan, atau buang dan minta yang lain.</translation>
    </message>
    <message>
        <source>Look it over, then apply it. If it isn’t right, discard it and ask your agent for another.</source>
        <translation>Periksa, lalu terapkan. Jika tidak tepat, buang dan minta agen Anda membuat yang lain.</translation>
    </message>
    <message>
        <source>Mark as reviewed</source>
        <translation>Tandai sudah ditinjau</translation>
    </message>
    <message>
        <source>Moved or deleted</source>
        <translation>Dipindahkan atau dihapus</translation>
    </message>
    <message>
        <source>No agent installed, or rather do it yourself?</source>
        <translation>Tidak ada agen terpasang, atau lebih suka melakukannya sendiri?</translation>
    </message>
    <message>
        <source>No tax to collect</source>
        <translation>Tidak ada pajak yang dipungut</translation>
    </message>
    <message>
        <source>Not heard from yet</source>
        <translation>Belum ada kabar</translation>
    </message>
    <message>
        <source>Not needed</source>
        <translation>Tidak perlu</translation>
    </message>
    <message>
        <source>Not needed · %@</source>
        <translation>Tidak perlu · %@</translation>
    </message>
    <message>
        <source>Not ready yet?</source>
        <translation>Belum siap?</translation>
    </message>
    <message>
        <source>Nothing new for a minute. Check its window; it may have asked you something.</source>
        <translation>Tidak ada kabar baru selama semenit. Periksa jendelanya; mungkin ia menanyakan sesuatu.</translation>
    </message>
    <message>
        <source>One setup to review before anything changes.</source>
        <translation>Satu penyiapan untuk ditinjau sebelum ada yang berubah.</translation>
    </message>
    <message>
        <source>Only what it can’t tell, in its own chat.</source>
        <translation>Hanya yang tidak bisa ia ketahui, di obrolannya sendiri.</translation>
    </message>
    <message>
        <source>Open chart of accounts</source>
        <translation>Buka bagan akun</translation>
    </message>
    <message>
        <source>Open it and say hi. When it connects, Kelvo asks you to allow it, and this step ticks itself.</source>
        <translation>Buka dan sapa. Saat terhubung, Kelvo meminta izin Anda, dan langkah ini tercentang sendiri.</translation>
    </message>
    <message>
        <source>Opening balances on %@</source>
        <translation>Saldo awal per %@</translation>
    </message>
    <message>
        <source>Opening balances on a date</source>
        <translation>Saldo awal pada suatu tanggal</translation>
    </message>
    <message>
        <source>Or ask your agent to</source>
        <translation>Atau minta agen Anda</translation>
    </message>
    <message>
        <source>Paste this in a terminal once:</source>
        <translation>Tempel ini sekali di terminal:</translation>
    </message>
    <message>
        <source>Post short progress lines and mark steps that don’t apply with update_setup.</source>
        <translation>Kirim baris kemajuan singkat dan tandai langkah yang tidak berlaku dengan update_setup.</translation>
    </message>
    <message>
        <source>Put back on the list</source>
        <translation>Kembalikan ke daftar</translation>
    </message>
    <message>
        <source>Read %@ in %@.</source>
        <translation>Baca %@ di %@.</translation>
    </message>
    <message numerus="yes">
        <source>Read the %ld files in %@: %@.</source>
        <translation>
            <numerusform>Baca %ld file di %@: %@.</numerusform>
        </translation>
    </message>
    <message>
        <source>Recurring items</source>
        <translation>Item berulang</translation>
    </message>
    <message>
        <source>Remove from the list</source>
        <translation>Hapus dari daftar</translation>
    </message>
    <message>
        <source>Rent, payroll, subscriptions and retainers. They fill your calendar and forecast, and become drafts when due.</source>
        <translation>Sewa, gaji, langganan, dan retainer. Mengisi kalender dan proyeksi Anda, dan menjadi draf saat jatuh tempo.</translation>
    </message>
    <message>
        <source>Reply →</source>
        <translation>Balas →</translation>
    </message>
    <message>
        <source>Review and apply…</source>
        <translation>Tinjau dan terapkan…</translation>
    </message>
    <message>
        <source>Sales tax, VAT or withholding rates you use. Your agent can suggest them for your country.</source>
        <translation>Tarif pajak penjualan, PPN, atau pemotongan yang Anda gunakan. Agen Anda bisa menyarankannya untuk negara Anda.</translation>
    </message>
    <message>
        <source>Send in the built-in chat</source>
        <translation>Kirim di obrolan bawaan</translation>
    </message>
    <message>
        <source>Send your first invoice</source>
        <translation>Kirim faktur pertama Anda</translation>
    </message>
    <message>
        <source>Set up by hand</source>
        <translation>Siapkan secara manual</translation>
    </message>
    <message>
        <source>Set up my Kelvo books “%@” (%@).</source>
        <translation>Siapkan pembukuan Kelvo saya “%@” (%@).</translation>
    </message>
    <message>
        <source>Set your first goal</source>
        <translation>Tetapkan target pertama Anda</translation>
    </message>
    <message>
        <source>Settings → Developer → Edit Config, add this to “mcpServers”, then restart Claude:</source>
        <translation>Pengaturan → Developer → Edit Config, tambahkan ini ke “mcpServers”, lalu mulai ulang Claude:</translation>
    </message>
    <message>
        <source>Skip for now · this stays on Overview until it’s done</source>
        <translation>Lewati dulu · tetap di Ringkasan sampai selesai</translation>
    </message>
    <message>
        <source>Start in the chat</source>
        <translation>Mulai di obrolan</translation>
    </message>
    <message>
        <source>Start over</source>
        <translation>Mulai ulang</translation>
    </message>
    <message>
        <source>Start over?</source>
        <translation>Mulai ulang?</translation>
    </message>
    <message>
        <source>Starting from zero</source>
        <translation>Mulai dari nol</translation>
    </message>
    <message>
        <source>Starting point</source>
        <translation>Titik awal</translation>
    </message>
    <message>
        <source>Stuck on one?</source>
        <translation>Tersendat di salah satunya?</translation>
    </message>
    <message>
        <source>Suggest the sales tax, VAT and withholding codes a business like mine needs. Ask me which country I’m in first, then list each code with its rate for me to confirm.</source>
        <translation>Sarankan kode pajak penjualan, PPN, dan pemotongan yang dibutuhkan usaha seperti milik saya. Tanyakan dulu negara saya, lalu daftarkan setiap kode beserta tarifnya untuk saya konfirmasi.</translation>
    </message>
    <message>
        <source>Suggested</source>
        <translation>Disarankan</translation>
    </message>
    <message>
        <source>The built-in chat is ready · setup changes wait for your approval</source>
        <translation>Obrolan bawaan siap · perubahan penyiapan menunggu persetujuan Anda</translation>
    </message>
    <message>
        <source>The setup run stops and its progress here is cleared. Your files stay, and you go back to handing them over.</source>
        <translation>Proses penyiapan berhenti dan kemajuannya di sini dihapus. File Anda tetap ada, dan Anda kembali ke langkah menyerahkannya.</translation>
    </message>
    <message>
        <source>These are right</source>
        <translation>Sudah benar</translation>
    </message>
    <message>
        <source>These tick themselves as the books fill in, whoever does them; mark anything that doesn’t apply to you as not needed.</source>
        <translation>Ini tercentang sendiri saat pembukuan terisi, siapa pun yang mengerjakannya; tandai yang tidak berlaku sebagai tidak perlu.</translation>
    </message>
    <message>
        <source>These tick themselves as the books fill in; mark anything that doesn’t apply to you as not needed.</source>
        <translation>Ini tercentang sendiri saat pembukuan terisi; tandai yang tidak berlaku sebagai tidak perlu.</translation>
    </message>
    <message>
        <source>This is right</source>
        <translation>Ini benar</translation>
    </message>
    <message>
        <source>To do</source>
        <translation>Belum</translation>
    </message>
    <message>
        <source>Use another agent</source>
        <translation>Gunakan agen lain</translation>
    </message>
    <message>
        <source>Use the built-in chat</source>
        <translation>Gunakan obrolan bawaan</translation>
    </message>
    <message>
        <source>Waiting for %@ to start</source>
        <translation>Menunggu %@ mulai</translation>
    </message>
    <message>
        <source>Waiting for %@…</source>
        <translation>Menunggu %@…</translation>
    </message>
    <message>
        <source>Welcome to %@’s books</source>
        <translation>Selamat datang di pembukuan %@</translation>
    </message>
    <message>
        <source>What each account held the day before the books start. For books moving over from another system or a spreadsheet.</source>
        <translation>Saldo setiap akun sehari sebelum pembukuan dimulai. Untuk pembukuan yang pindah dari sistem lain atau spreadsheet.</translation>
    </message>
    <message>
        <source>What the chat will ask your agent</source>
        <translation>Yang akan diminta obrolan kepada agen Anda</translation>
    </message>
    <message>
        <source>What to tell %@</source>
        <translation>Yang perlu disampaikan ke %@</translation>
    </message>
    <message>
        <source>What your books still need</source>
        <translation>Yang masih dibutuhkan pembukuan Anda</translation>
    </message>
    <message>
        <source>When it needs something only you know, it asks in its own window: answer there and it carries on. Nothing changes here until you approve.</source>
        <translation>Saat butuh sesuatu yang hanya Anda ketahui, ia bertanya di jendelanya sendiri: jawab di sana dan ia melanjutkan. Tidak ada yang berubah di sini sampai Anda menyetujui.</translation>
    </message>
    <message>
        <source>Where is %@ now?</source>
        <translation>Di mana %@ sekarang?</translation>
    </message>
    <message>
        <source>Which AI app do you use?</source>
        <translation>Aplikasi AI apa yang Anda gunakan?</translation>
    </message>
    <message>
        <source>With your %@ sign-in</source>
        <translation>Dengan login %@ Anda</translation>
    </message>
    <message>
        <source>You can leave this screen: the bell tells you when the setup is ready to review.</source>
        <translation>Anda boleh meninggalkan layar ini: lonceng memberi tahu saat penyiapan siap ditinjau.</translation>
    </message>
    <message>
        <source>Your bank, cash and card accounts. Rename the starter ones or add more; one account can hold several currencies.</source>
        <translation>Rekening bank, kas, dan kartu Anda. Ganti nama yang bawaan atau tambah lagi; satu akun bisa memuat beberapa mata uang.</translation>
    </message>
    <message>
        <source>Your books are ready</source>
        <translation>Pembukuan Anda siap</translation>
    </message>
    <message>
        <source>Your setup is ready to review</source>
        <translation>Penyiapan Anda siap ditinjau</translation>
    </message>
    <message>
        <source>just now</source>
        <translation>baru saja</translation>
    </message>
    <message>
        <source>your agent</source>
        <translation>agen Anda</translation>
    </message>
    <message>
        <source>Other MCP app</source>
        <translation>Aplikasi MCP lain</translation>
    </message>
    <message>
        <source>AI agents read these pages too</source>
        <translation>Agen AI juga membaca halaman ini</translation>
    </message>
    <message>
        <source>All topics</source>
        <translation>Semua topik</translation>
    </message>
    <message>
        <source>Contact us</source>
        <translation>Hubungi kami</translation>
    </message>
    <message>
        <source>Email support</source>
        <translation>Kirim email ke dukungan</translation>
    </message>
    <message>
        <source>Questions, or something not working? Write to %@ and we’ll answer within a day.</source>
        <translation>Ada pertanyaan, atau ada yang tidak berfungsi? Tulis ke %@ dan kami akan menjawab dalam sehari.</translation>
    </message>
    <message>
        <source>Read the agents’ guide</source>
        <translation>Baca panduan agen</translation>
    </message>
    <message>
        <source>Related</source>
        <translation>Terkait</translation>
    </message>
    <message>
        <source>Search help</source>
        <translation>Cari bantuan</translation>
    </message>
    <message>
        <source>Short guides to every part of Kelvo. The “?” beside each screen’s title opens the one you need.</source>
        <translation>Panduan singkat untuk setiap bagian Kelvo. Tanda “?” di samping judul setiap layar membuka panduan yang Anda perlukan.</translation>
    </message>
    <message>
        <source>Through the get_help tool, so they follow the same rules you do.</source>
        <translation>Melalui alat get_help, sehingga mereka mengikuti aturan yang sama dengan Anda.</translation>
    </message>
    <message>
        <source>%@ have no entries, so they’re left blank rather than drawn as %@.</source>
        <translation>%@ tidak memiliki entri, jadi dibiarkan kosong alih-alih digambar sebagai %@.</translation>
    </message>
    <message>
        <source>%@ mo if revenue stopped</source>
        <translation>%@ bln jika pendapatan berhenti</translation>
    </message>
    <message>
        <source>%@ of %@ · Planner</source>
        <translation>%@ dari %@ · Perencana</translation>
    </message>
    <message>
        <source>%@ on cost</source>
        <translation>%@ dari harga perolehan</translation>
    </message>
    <message>
        <source>%@ pts vs prior %ld mo</source>
        <translation>%@ poin vs %ld bln sebelumnya</translation>
    </message>
    <message>
        <source>%@ to %@</source>
        <translation>%@ hingga %@</translation>
    </message>
    <message>
        <source>%@ vs prior %ld mo</source>
        <translation>%@ vs %ld bln sebelumnya</translation>
    </message>
    <message>
        <source>%@ · booked revenue</source>
        <translation>%@ · pendapatan tercatat</translation>
    </message>
    <message>
        <source>%@, billed in %@</source>
        <translation>%@, ditagih pada %@</translation>
    </message>
    <message numerus="yes">
        <source>%ld mo</source>
        <translation>
            <numerusform>%ld bln</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld months of books</source>
        <translation>
            <numerusform>%ld bulan pembukuan</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld recurring items</source>
        <translation>
            <numerusform>%ld item berulang</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld smaller changes</source>
        <translation>
            <numerusform>%ld perubahan kecil</numerusform>
        </translation>
    </message>
    <message>
        <source>1 month of books</source>
        <translation>1 bulan pembukuan</translation>
    </message>
    <message>
        <source>100%</source>
        <translation>100%</translation>
    </message>
    <message>
        <source>12-month figures fill in as you book</source>
        <translation>Angka 12 bulan terisi seiring Anda mencatat</translation>
    </message>
    <message>
        <source>24 months groups the bars by quarter so each stays readable. Click a quarter to open its months; hover for the figures.</source>
        <translation>24 bulan mengelompokkan batang per kuartal agar tetap terbaca. Klik kuartal untuk membuka bulannya; arahkan kursor untuk melihat angkanya.</translation>
    </message>
    <message>
        <source>3-month average</source>
        <translation>Rata-rata 3 bulan</translation>
    </message>
    <message numerus="yes">
        <source>Across %ld bank accounts</source>
        <translation>
            <numerusform>Di %ld rekening bank</numerusform>
        </translation>
    </message>
    <message>
        <source>Add a bank account</source>
        <translation>Tambah rekening bank</translation>
    </message>
    <message>
        <source>Add a recurring item</source>
        <translation>Tambah item berulang</translation>
    </message>
    <message>
        <source>Add retainers or subscriptions in Recurring and this box shows MRR and how much of your costs they cover.</source>
        <translation>Tambahkan retainer atau langganan di Berulang dan kotak ini menampilkan pendapatan berulang bulanan serta seberapa besar biaya yang ditutupinya.</translation>
    </message>
    <message>
        <source>All one-off</source>
        <translation>Semua satu kali</translation>
    </message>
    <message>
        <source>All recurring</source>
        <translation>Semua berulang</translation>
    </message>
    <message>
        <source>Analytics fills in as you book</source>
        <translation>Analitik terisi seiring Anda mencatat</translation>
    </message>
    <message>
        <source>Ask AI why net income moved</source>
        <translation>Tanya AI mengapa laba bersih berubah</translation>
    </message>
    <message>
        <source>At the 3-month average</source>
        <translation>Pada rata-rata 3 bulan</translation>
    </message>
    <message>
        <source>Back to %@</source>
        <translation>Kembali ke %@</translation>
    </message>
    <message>
        <source>Book income and expenses</source>
        <translation>Catat pendapatan dan beban</translation>
    </message>
    <message>
        <source>Booked revenue split into recurring items and everything else. Click a month to open it; hover for the figures.</source>
        <translation>Pendapatan tercatat dibagi menjadi item berulang dan sisanya. Klik bulan untuk membukanya; arahkan kursor untuk melihat angkanya.</translation>
    </message>
    <message>
        <source>Books start %@</source>
        <translation>Pembukuan mulai %@</translation>
    </message>
    <message>
        <source>Cash &amp; burn</source>
        <translation>Kas &amp; pengeluaran</translation>
    </message>
    <message>
        <source>Cash in</source>
        <translation>Kas masuk</translation>
    </message>
    <message>
        <source>Cash in − cash out</source>
        <translation>Kas masuk − kas keluar</translation>
    </message>
    <message>
        <source>Cash in − cash out, %@</source>
        <translation>Kas masuk − kas keluar, %@</translation>
    </message>
    <message>
        <source>Cash out</source>
        <translation>Kas keluar</translation>
    </message>
    <message>
        <source>Cash · %@</source>
        <translation>Kas · %@</translation>
    </message>
    <message>
        <source>Cash ÷ %@ monthly spend</source>
        <translation>Kas ÷ %@ pengeluaran bulanan</translation>
    </message>
    <message>
        <source>Cash, net cash flow, burn and runway</source>
        <translation>Kas, arus kas bersih, pengeluaran, dan daya tahan</translation>
    </message>
    <message>
        <source>Click to open %@</source>
        <translation>Klik untuk membuka %@</translation>
    </message>
    <message>
        <source>Clients · %@</source>
        <translation>Klien · %@</translation>
    </message>
    <message>
        <source>Comparisons start with your second month, %@. Until then this card shows %@ on its own.</source>
        <translation>Perbandingan dimulai pada bulan kedua Anda, %@. Sampai saat itu kartu ini menampilkan %@ saja.</translation>
    </message>
    <message>
        <source>Costs</source>
        <translation>Biaya</translation>
    </message>
    <message>
        <source>Dividends and interest · %@</source>
        <translation>Dividen dan bunga · %@</translation>
    </message>
    <message>
        <source>Each line opens the transactions behind it.</source>
        <translation>Setiap baris membuka transaksi di baliknya.</translation>
    </message>
    <message>
        <source>Everything else</source>
        <translation>Lainnya</translation>
    </message>
    <message>
        <source>Explain</source>
        <translation>Jelaskan</translation>
    </message>
    <message>
        <source>Explain what moved net income between %@ and %@: which accounts and contacts changed, and why.</source>
        <translation>Jelaskan apa yang menggerakkan laba bersih antara %@ dan %@: akun dan kontak mana yang berubah, dan mengapa.</translation>
    </message>
    <message>
        <source>First month of books</source>
        <translation>Bulan pertama pembukuan</translation>
    </message>
    <message>
        <source>Higher than %@</source>
        <translation>Lebih tinggi dari %@</translation>
    </message>
    <message>
        <source>If revenue stopped</source>
        <translation>Jika pendapatan berhenti</translation>
    </message>
    <message>
        <source>In 1 bank account</source>
        <translation>Di 1 rekening bank</translation>
    </message>
    <message>
        <source>Kept out of every figure on this page: they measure the business itself.</source>
        <translation>Tidak dihitung dalam angka lain di halaman ini: angka-angka itu mengukur bisnis itu sendiri.</translation>
    </message>
    <message>
        <source>Less than %@</source>
        <translation>Lebih sedikit dari %@</translation>
    </message>
    <message>
        <source>Lost</source>
        <translation>Hilang</translation>
    </message>
    <message>
        <source>Lower than %@</source>
        <translation>Lebih rendah dari %@</translation>
    </message>
    <message>
        <source>Margin</source>
        <translation>Margin</translation>
    </message>
    <message>
        <source>More than %@</source>
        <translation>Lebih banyak dari %@</translation>
    </message>
    <message>
        <source>Net cash flow by month</source>
        <translation>Arus kas bersih per bulan</translation>
    </message>
    <message>
        <source>Net cash flow · %@</source>
        <translation>Arus kas bersih · %@</translation>
    </message>
    <message>
        <source>Net income · %@</source>
        <translation>Laba bersih · %@</translation>
    </message>
    <message>
        <source>New cost</source>
        <translation>Biaya baru</translation>
    </message>
    <message>
        <source>No cost of revenue is booked, so gross margin reads 100%. Mark accounts as cost of revenue in</source>
        <translation>Tidak ada beban pokok pendapatan yang dicatat, jadi margin kotor 100%. Tandai akun sebagai beban pokok pendapatan di</translation>
    </message>
    <message numerus="yes">
        <source>No full %ld months before to compare</source>
        <translation>
            <numerusform>Belum ada %ld bulan penuh sebelumnya untuk dibandingkan</numerusform>
        </translation>
    </message>
    <message>
        <source>No operating costs in %@ or %@.</source>
        <translation>Tidak ada beban operasional pada %@ atau %@.</translation>
    </message>
    <message>
        <source>No recurring income yet</source>
        <translation>Belum ada pendapatan berulang</translation>
    </message>
    <message>
        <source>No retainers or subscriptions</source>
        <translation>Tidak ada retainer atau langganan</translation>
    </message>
    <message>
        <source>No revenue in these months.</source>
        <translation>Tidak ada pendapatan pada bulan-bulan ini.</translation>
    </message>
    <message>
        <source>No revenue yet</source>
        <translation>Belum ada pendapatan</translation>
    </message>
    <message>
        <source>No spending yet</source>
        <translation>Belum ada pengeluaran</translation>
    </message>
    <message>
        <source>None in %@</source>
        <translation>Tidak ada pada %@</translation>
    </message>
    <message>
        <source>None in the last %@</source>
        <translation>Tidak ada dalam %@ terakhir</translation>
    </message>
    <message>
        <source>Not burning</source>
        <translation>Tidak menyusut</translation>
    </message>
    <message>
        <source>Nothing changed net income from %@.</source>
        <translation>Tidak ada yang mengubah laba bersih dari %@.</translation>
    </message>
    <message>
        <source>Nothing is booked in %@ yet. Each part of this page starts from something you add:</source>
        <translation>Belum ada yang dicatat di %@. Setiap bagian halaman ini berawal dari sesuatu yang Anda tambahkan:</translation>
    </message>
    <message>
        <source>One-off</source>
        <translation>Satu kali</translation>
    </message>
    <message>
        <source>One-off %@</source>
        <translation>Satu kali %@</translation>
    </message>
    <message>
        <source>One-off revenue</source>
        <translation>Pendapatan satu kali</translation>
    </message>
    <message>
        <source>Only months with books are drawn. Click %@ to open it.</source>
        <translation>Hanya bulan yang memiliki pembukuan yang digambar. Klik %@ untuk membukanya.</translation>
    </message>
    <message>
        <source>Over budget</source>
        <translation>Melebihi anggaran</translation>
    </message>
    <message>
        <source>Profit</source>
        <translation>Laba</translation>
    </message>
    <message>
        <source>Profit by month</source>
        <translation>Laba per bulan</translation>
    </message>
    <message>
        <source>Profit by quarter</source>
        <translation>Laba per kuartal</translation>
    </message>
    <message>
        <source>Profit · %@</source>
        <translation>Laba · %@</translation>
    </message>
    <message>
        <source>Realized · %@</source>
        <translation>Terealisasi · %@</translation>
    </message>
    <message>
        <source>Recurring revenue</source>
        <translation>Pendapatan berulang</translation>
    </message>
    <message>
        <source>Recurring share of revenue · %@</source>
        <translation>Porsi berulang dari pendapatan · %@</translation>
    </message>
    <message>
        <source>Recurring · MRR %@</source>
        <translation>Berulang · bulanan per %@</translation>
    </message>
    <message>
        <source>Recurring · none</source>
        <translation>Berulang · tidak ada</translation>
    </message>
    <message>
        <source>Revenue less every cost</source>
        <translation>Pendapatan dikurangi semua biaya</translation>
    </message>
    <message>
        <source>Revenue · %@</source>
        <translation>Pendapatan · %@</translation>
    </message>
    <message>
        <source>Revenue, profit and costs by month</source>
        <translation>Pendapatan, laba, dan biaya per bulan</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Dipilih</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Porsi</translation>
    </message>
    <message>
        <source>Splits revenue into recurring and one-off</source>
        <translation>Membagi pendapatan menjadi berulang dan satu kali</translation>
    </message>
    <message>
        <source>The months every card covers</source>
        <translation>Bulan yang dicakup setiap kartu</translation>
    </message>
    <message>
        <source>Top sources · share of %@ revenue</source>
        <translation>Sumber teratas · porsi pendapatan %@</translation>
    </message>
    <message>
        <source>Unrealized gain</source>
        <translation>Laba/rugi belum terealisasi</translation>
    </message>
    <message>
        <source>Value · prices %@</source>
        <translation>Nilai · harga %@</translation>
    </message>
    <message>
        <source>What moved</source>
        <translation>Yang berubah</translation>
    </message>
    <message>
        <source>by quarter</source>
        <translation>per kuartal</translation>
    </message>
    <message>
        <source>ended %@</source>
        <translation>berakhir %@</translation>
    </message>
    <message>
        <source>excludes cost of revenue</source>
        <translation>tanpa beban pokok pendapatan</translation>
    </message>
    <message>
        <source>from %@</source>
        <translation>sejak %@</translation>
    </message>
    <message>
        <source>from Analytics · Operating cost</source>
        <translation>dari Analitik · Beban operasional</translation>
    </message>
    <message>
        <source>from Analytics · What moved</source>
        <translation>dari Analitik · Yang berubah</translation>
    </message>
    <message>
        <source>new</source>
        <translation>baru</translation>
    </message>
    <message>
        <source>%@ against %@.</source>
        <translation>%@ dibanding %@.</translation>
    </message>
    <message>
        <source>%@ behind the line.</source>
        <translation>%@ di belakang garis.</translation>
    </message>
    <message>
        <source>%@ mo</source>
        <translation>%@ bln</translation>
    </message>
    <message>
        <source>%@ now</source>
        <translation>%@ sekarang</translation>
    </message>
    <message>
        <source>%@ of %@ · %@</source>
        <translation>%@ dari %@ · %@</translation>
    </message>
    <message>
        <source>%@ over</source>
        <translation>lebih %@</translation>
    </message>
    <message>
        <source>%@ pts</source>
        <translation>%@ poin</translation>
    </message>
    <message>
        <source>%@ short</source>
        <translation>kurang %@</translation>
    </message>
    <message>
        <source>%@ there</source>
        <translation>%@ tercapai</translation>
    </message>
    <message>
        <source>%@ · met</source>
        <translation>%@ · tercapai</translation>
    </message>
    <message>
        <source>%@/mo</source>
        <translation>%@/bln</translation>
    </message>
    <message>
        <source>%@: all reached. Set the next one to keep the momentum.</source>
        <translation>%@: semua tercapai. Tetapkan target berikutnya agar momentum tetap terjaga.</translation>
    </message>
    <message>
        <source>%@’s figure is %@; to reach %@ by %@ it has to grow about %@ every month.</source>
        <translation>Angka %@ adalah %@; untuk mencapai %@ pada %@ angka ini harus tumbuh sekitar %@ setiap bulan.</translation>
    </message>
    <message>
        <source>%ld behind</source>
        <translation>%ld tertinggal</translation>
    </message>
    <message>
        <source>%ld breached</source>
        <translation>%ld terlampaui</translation>
    </message>
    <message>
        <source>%ld healthy</source>
        <translation>%ld sehat</translation>
    </message>
    <message numerus="yes">
        <source>%ld invoices are overdue: %@ of %@ owed to you.</source>
        <translation>
            <numerusform>%ld faktur terlambat: %@ dari %@ piutang Anda.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld invoices, %@</source>
        <translation>
            <numerusform>%ld faktur, %@</numerusform>
        </translation>
    </message>
    <message>
        <source>%ld on pace</source>
        <translation>%ld sesuai jalur</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>1 invoice, %@</source>
        <translation>1 faktur, %@</translation>
    </message>
    <message>
        <source>15</source>
        <translation>15</translation>
    </message>
    <message>
        <source>6-month average</source>
        <translation>Rata-rata 6 bulan</translation>
    </message>
    <message>
        <source>A line you don’t want to cross</source>
        <translation>Batas yang tidak ingin Anda lewati</translation>
    </message>
    <message>
        <source>A target is a number to reach by a date, like %@ MRR by June. A guardrail is a line you don’t want to cross, like cash covering 6 months of costs. Kelvo checks both against your books every day.</source>
        <translation>Target adalah angka yang ingin dicapai pada suatu tanggal, misalnya pendapatan berulang bulanan %@ pada bulan Juni. Batas aman adalah garis yang tidak ingin Anda lewati, misalnya kas yang menutup biaya 6 bulan. Kelvo memeriksa keduanya terhadap pembukuan Anda setiap hari.</translation>
    </message>
    <message>
        <source>Above by</source>
        <translation>Lebih tinggi</translation>
    </message>
    <message>
        <source>Above the minimum: %@ against %@. Kelvo checks it every day.</source>
        <translation>Di atas batas minimum: %@ dibanding %@. Kelvo memeriksanya setiap hari.</translation>
    </message>
    <message>
        <source>Achieved</source>
        <translation>Tercapai</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Aktif</translation>
    </message>
    <message>
        <source>Actual</source>
        <translation>Aktual</translation>
    </message>
    <message>
        <source>Actual vs required</source>
        <translation>Aktual vs yang dibutuhkan</translation>
    </message>
    <message>
        <source>Add a limit to save.</source>
        <translation>Tambahkan batas untuk menyimpan.</translation>
    </message>
    <message>
        <source>Add an amount to save.</source>
        <translation>Tambahkan jumlah untuk menyimpan.</translation>
    </message>
    <message>
        <source>Aging report</source>
        <translation>Umur piutang dan utang</translation>
    </message>
    <message>
        <source>Ahead</source>
        <translation>Di depan</translation>
    </message>
    <message>
        <source>Ahead by %@.</source>
        <translation>Di depan sebesar %@.</translation>
    </message>
    <message>
        <source>Alerts on Overview</source>
        <translation>Peringatan di Ikhtisar</translation>
    </message>
    <message>
        <source>All %ld met</source>
        <translation>Semua %ld tercapai</translation>
    </message>
    <message>
        <source>Archive instead</source>
        <translation>Arsipkan saja</translation>
    </message>
    <message>
        <source>Archived “%@”</source>
        <translation>“%@” diarsipkan</translation>
    </message>
    <message>
        <source>Archived: not checked and no alerts until you restore it. Its history is kept.</source>
        <translation>Diarsipkan: tidak diperiksa dan tanpa peringatan sampai Anda memulihkannya. Riwayatnya tetap disimpan.</translation>
    </message>
    <message>
        <source>Ask AI why</source>
        <translation>Tanya AI alasannya</translation>
    </message>
    <message>
        <source>At %@ a month it reaches %@ in %@, after the deadline.</source>
        <translation>Dengan %@ per bulan, target %@ tercapai pada %@, setelah tenggat.</translation>
    </message>
    <message>
        <source>At %@ a month it reaches %@ in %@, on time.</source>
        <translation>Dengan %@ per bulan, target %@ tercapai pada %@, tepat waktu.</translation>
    </message>
    <message>
        <source>At least</source>
        <translation>Minimal</translation>
    </message>
    <message>
        <source>At most</source>
        <translation>Maksimal</translation>
    </message>
    <message>
        <source>At this pace it won’t reach %@ by %@; it needs about %@ a month.</source>
        <translation>Dengan laju ini target %@ tidak tercapai pada %@; dibutuhkan sekitar %@ per bulan.</translation>
    </message>
    <message>
        <source>Average days to pay</source>
        <translation>Rata-rata hari pembayaran</translation>
    </message>
    <message>
        <source>Below by</source>
        <translation>Lebih rendah</translation>
    </message>
    <message>
        <source>Below the minimum since %@.</source>
        <translation>Di bawah batas minimum sejak %@.</translation>
    </message>
    <message>
        <source>Below the minimum.</source>
        <translation>Di bawah batas minimum.</translation>
    </message>
    <message>
        <source>By</source>
        <translation>Pada</translation>
    </message>
    <message>
        <source>Cash flow report</source>
        <translation>Laporan arus kas</translation>
    </message>
    <message>
        <source>Checked</source>
        <translation>Diperiksa</translation>
    </message>
    <message>
        <source>Checked against your books · %@</source>
        <translation>Diperiksa terhadap pembukuan · %@</translation>
    </message>
    <message>
        <source>Collecting %@ alone brings it back under %@.</source>
        <translation>Menagih %@ saja sudah membawanya kembali di bawah %@.</translation>
    </message>
    <message>
        <source>Couldn’t archive</source>
        <translation>Tidak dapat mengarsipkan</translation>
    </message>
    <message>
        <source>Create goal</source>
        <translation>Buat target</translation>
    </message>
    <message>
        <source>Delete goal…</source>
        <translation>Hapus target…</translation>
    </message>
    <message>
        <source>Due %@ · a payment term is late</source>
        <translation>Jatuh tempo %@ · satu termin pembayaran terlambat</translation>
    </message>
    <message>
        <source>Edit goal</source>
        <translation>Edit target</translation>
    </message>
    <message>
        <source>Equity (book value)</source>
        <translation>Ekuitas (nilai buku)</translation>
    </message>
    <message>
        <source>Every day</source>
        <translation>Setiap hari</translation>
    </message>
    <message>
        <source>Every month</source>
        <translation>Setiap bulan</translation>
    </message>
    <message>
        <source>Every target is met</source>
        <translation>Semua target tercapai</translation>
    </message>
    <message>
        <source>Everything owed to you</source>
        <translation>Semua piutang Anda</translation>
    </message>
    <message>
        <source>Expected today %@</source>
        <translation>Diharapkan hari ini %@</translation>
    </message>
    <message>
        <source>Fill the bar from</source>
        <translation>Isi bilah dari</translation>
    </message>
    <message>
        <source>From %@ you’re %@ there today. From today’s value the bar starts empty and counts only new growth.</source>
        <translation>Dari %@ Anda sudah mencapai %@ hari ini. Dari nilai hari ini, bilah mulai kosong dan hanya menghitung pertumbuhan baru.</translation>
    </message>
    <message>
        <source>From today’s value the bar starts empty and counts only new growth.</source>
        <translation>Dari nilai hari ini, bilah mulai kosong dan hanya menghitung pertumbuhan baru.</translation>
    </message>
    <message>
        <source>Goals you archive show up here. Nothing is checked while they’re archived, and you can restore them.</source>
        <translation>Target yang Anda arsipkan muncul di sini. Tidak ada yang diperiksa selama diarsipkan, dan Anda dapat memulihkannya.</translation>
    </message>
    <message>
        <source>Gross margin</source>
        <translation>Margin kotor</translation>
    </message>
    <message>
        <source>Guardrail</source>
        <translation>Batas aman</translation>
    </message>
    <message>
        <source>Guardrail · archived</source>
        <translation>Batas aman · diarsipkan</translation>
    </message>
    <message>
        <source>Guardrail · you’re at %@</source>
        <translation>Batas aman · posisi Anda %@</translation>
    </message>
    <message>
        <source>Guardrails</source>
        <translation>Batas aman</translation>
    </message>
    <message>
        <source>Headroom</source>
        <translation>Ruang sisa</translation>
    </message>
    <message>
        <source>Health</source>
        <translation>Kesehatan</translation>
    </message>
    <message>
        <source>Hidden from Active and Overview · no alerts · history kept</source>
        <translation>Disembunyikan dari Aktif dan Ikhtisar · tanpa peringatan · riwayat disimpan</translation>
    </message>
    <message>
        <source>Holdings at their latest prices</source>
        <translation>Aset investasi pada harga terbaru</translation>
    </message>
    <message>
        <source>Investment income this year</source>
        <translation>Pendapatan investasi tahun ini</translation>
    </message>
    <message>
        <source>Investments value</source>
        <translation>Nilai investasi</translation>
    </message>
    <message>
        <source>It leaves Goals and Overview. You can undo this from Activity, or archive it instead to keep it out of the way.</source>
        <translation>Target ini akan hilang dari Target dan Ikhtisar. Anda dapat membatalkannya dari Aktivitas, atau mengarsipkannya agar tidak mengganggu.</translation>
    </message>
    <message>
        <source>Kelvo checks it against your books every day.</source>
        <translation>Kelvo memeriksanya terhadap pembukuan Anda setiap hari.</translation>
    </message>
    <message>
        <source>Limit</source>
        <translation>Batas</translation>
    </message>
    <message>
        <source>Limit %@</source>
        <translation>Batas %@</translation>
    </message>
    <message>
        <source>Look at my goal “%@” (%@: %@ now, %@ %@). Why is it %@, and what in my books would move it most?</source>
        <translation>Lihat target saya “%@” (%@: %@ sekarang, %@ %@). Mengapa statusnya %@, dan apa di pembukuan saya yang paling bisa menggerakkannya?</translation>
    </message>
    <message>
        <source>Measure</source>
        <translation>Ukuran</translation>
    </message>
    <message>
        <source>Met on</source>
        <translation>Tercapai pada</translation>
    </message>
    <message>
        <source>Met targets stay here until you archive them</source>
        <translation>Target yang tercapai tetap di sini sampai Anda mengarsipkannya</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>Minimum</translation>
    </message>
    <message>
        <source>Minimum %@</source>
        <translation>Minimum %@</translation>
    </message>
    <message>
        <source>Monthly recurring revenue</source>
        <translation>Pendapatan berulang bulanan</translation>
    </message>
    <message>
        <source>Months of costs covered by cash</source>
        <translation>Bulan biaya yang tertutup kas</translation>
    </message>
    <message>
        <source>Moving</source>
        <translation>Pergerakan</translation>
    </message>
    <message>
        <source>Needed</source>
        <translation>Dibutuhkan</translation>
    </message>
    <message>
        <source>Net cash flow (3-month average)</source>
        <translation>Arus kas bersih (rata-rata 3 bulan)</translation>
    </message>
    <message>
        <source>Net cash flow, 3-month average</source>
        <translation>Arus kas bersih, rata-rata 3 bulan</translation>
    </message>
    <message>
        <source>Net income this month</source>
        <translation>Laba bersih bulan ini</translation>
    </message>
    <message>
        <source>New goal</source>
        <translation>Target baru</translation>
    </message>
    <message>
        <source>New guardrail</source>
        <translation>Batas aman baru</translation>
    </message>
    <message>
        <source>New target</source>
        <translation>Target angka baru</translation>
    </message>
    <message>
        <source>Next target</source>
        <translation>Target berikutnya</translation>
    </message>
    <message>
        <source>Next: %@</source>
        <translation>Berikutnya: %@</translation>
    </message>
    <message>
        <source>No trend yet</source>
        <translation>Belum ada tren</translation>
    </message>
    <message>
        <source>Not by %@</source>
        <translation>Tidak pada %@</translation>
    </message>
    <message>
        <source>Not checked while archived</source>
        <translation>Tidak diperiksa selama diarsipkan</translation>
    </message>
    <message>
        <source>Now %@</source>
        <translation>Sekarang %@</translation>
    </message>
    <message>
        <source>One invoice is overdue: %@ of %@ owed to you.</source>
        <translation>Satu faktur terlambat: %@ dari %@ piutang Anda.</translation>
    </message>
    <message>
        <source>Operating costs</source>
        <translation>Beban operasional</translation>
    </message>
    <message>
        <source>Or start from your books</source>
        <translation>Atau mulai dari pembukuan Anda</translation>
    </message>
    <message>
        <source>Over by</source>
        <translation>Melebihi</translation>
    </message>
    <message>
        <source>Over the limit</source>
        <translation>Melewati batas</translation>
    </message>
    <message>
        <source>Over the limit since %@.</source>
        <translation>Melewati batas sejak %@.</translation>
    </message>
    <message>
        <source>Over the limit.</source>
        <translation>Melewati batas.</translation>
    </message>
    <message>
        <source>Overdue share of receivables</source>
        <translation>Porsi piutang yang terlambat</translation>
    </message>
    <message>
        <source>Pick an account to save.</source>
        <translation>Pilih akun untuk menyimpan.</translation>
    </message>
    <message>
        <source>Projected</source>
        <translation>Proyeksi</translation>
    </message>
    <message>
        <source>Reach a number by a date</source>
        <translation>Capai angka pada suatu tanggal</translation>
    </message>
    <message>
        <source>Reached on %@. It has stayed there since.</source>
        <translation>Tercapai pada %@. Sejak itu tetap bertahan.</translation>
    </message>
    <message>
        <source>Reached, and it has held for two years or more.</source>
        <translation>Tercapai, dan bertahan selama dua tahun atau lebih.</translation>
    </message>
    <message>
        <source>Required</source>
        <translation>Dibutuhkan</translation>
    </message>
    <message>
        <source>Restored “%@”</source>
        <translation>“%@” dipulihkan</translation>
    </message>
    <message>
        <source>Revenue this month</source>
        <translation>Pendapatan bulan ini</translation>
    </message>
    <message>
        <source>Revenue transactions</source>
        <translation>Transaksi pendapatan</translation>
    </message>
    <message>
        <source>See achieved</source>
        <translation>Lihat yang tercapai</translation>
    </message>
    <message numerus="yes">
        <source>Send %ld reminders</source>
        <translation>
            <numerusform>Kirim %ld pengingat</numerusform>
        </translation>
    </message>
    <message>
        <source>Send a reminder</source>
        <translation>Kirim pengingat</translation>
    </message>
    <message>
        <source>Set the next target</source>
        <translation>Tetapkan target berikutnya</translation>
    </message>
    <message>
        <source>Should be</source>
        <translation>Harus</translation>
    </message>
    <message>
        <source>Should stay</source>
        <translation>Harus tetap</translation>
    </message>
    <message>
        <source>Spending on one account…</source>
        <translation>Pengeluaran pada satu akun…</translation>
    </message>
    <message>
        <source>Spending this month</source>
        <translation>Pengeluaran bulan ini</translation>
    </message>
    <message>
        <source>Starts %@</source>
        <translation>Mulai %@</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Target</translation>
    </message>
    <message>
        <source>Target %@</source>
        <translation>Target %@</translation>
    </message>
    <message>
        <source>Target · archived</source>
        <translation>Target · diarsipkan</translation>
    </message>
    <message>
        <source>Target · you’re at %@</source>
        <translation>Target · posisi Anda %@</translation>
    </message>
    <message>
        <source>Targets you reach show up here, with the day they were met.</source>
        <translation>Target yang tercapai muncul di sini, beserta tanggal tercapainya.</translation>
    </message>
    <message>
        <source>Today’s %@</source>
        <translation>Nilai hari ini %@</translation>
    </message>
    <message>
        <source>Took</source>
        <translation>Butuh waktu</translation>
    </message>
    <message>
        <source>Try a change in Planner</source>
        <translation>Coba perubahan di Perencana</translation>
    </message>
    <message>
        <source>Try changes in Planner</source>
        <translation>Coba perubahan di Perencana</translation>
    </message>
    <message>
        <source>Unrealized gain on investments</source>
        <translation>Laba/rugi investasi belum terealisasi</translation>
    </message>
    <message>
        <source>What moves it</source>
        <translation>Apa yang menggerakkannya</translation>
    </message>
    <message>
        <source>What moves it · %@</source>
        <translation>Apa yang menggerakkannya · %@</translation>
    </message>
    <message>
        <source>What’s overdue</source>
        <translation>Yang terlambat</translation>
    </message>
    <message>
        <source>Where it is</source>
        <translation>Posisinya</translation>
    </message>
    <message>
        <source>Within the limit: %@ against %@. Kelvo checks it every day.</source>
        <translation>Dalam batas: %@ dibanding %@. Kelvo memeriksanya setiap hari.</translation>
    </message>
    <message>
        <source>Written for you · type to rename</source>
        <translation>Dibuat otomatis · ketik untuk mengganti nama</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Nama Anda</translation>
    </message>
    <message>
        <source>a limit of %@</source>
        <translation>batas %@</translation>
    </message>
    <message>
        <source>a minimum of %@</source>
        <translation>minimum %@</translation>
    </message>
    <message>
        <source>at least</source>
        <translation>minimal</translation>
    </message>
    <message>
        <source>at most</source>
        <translation>maksimal</translation>
    </message>
    <message>
        <source>e.g. %@ MRR by June</source>
        <translation>mis. pendapatan berulang bulanan %@ pada Juni</translation>
    </message>
    <message>
        <source>expected %@</source>
        <translation>diharapkan %@</translation>
    </message>
    <message>
        <source>limit %@</source>
        <translation>batas %@</translation>
    </message>
    <message>
        <source>met %@</source>
        <translation>tercapai %@</translation>
    </message>
    <message>
        <source>minimum %@</source>
        <translation>minimum %@</translation>
    </message>
    <message>
        <source>needs %@/mo</source>
        <translation>butuh %@/bln</translation>
    </message>
    <message>
        <source>of %@ by %@</source>
        <translation>dari %@ pada %@</translation>
    </message>
    <message>
        <source>this month</source>
        <translation>bulan ini</translation>
    </message>
    <message>
        <source> / mo</source>
        <translation> / bln</translation>
    </message>
    <message>
        <source>%@ copy</source>
        <translation>%@ salinan</translation>
    </message>
    <message>
        <source>%@ ends</source>
        <translation>%@ berakhir</translation>
    </message>
    <message>
        <source>%@ if on</source>
        <translation>%@ jika aktif</translation>
    </message>
    <message>
        <source>%@ in 12 mo</source>
        <translation>%@ dalam 12 bln</translation>
    </message>
    <message>
        <source>%@ in 6 mo</source>
        <translation>%@ dalam 6 bln</translation>
    </message>
    <message>
        <source>%@ → ongoing</source>
        <translation>%@ → berlanjut</translation>
    </message>
    <message>
        <source>%@, month closed</source>
        <translation>%@, bulan ditutup</translation>
    </message>
    <message>
        <source>%@, today</source>
        <translation>%@, hari ini</translation>
    </message>
    <message numerus="yes">
        <source>%ld budgets · %@ a month</source>
        <translation>
            <numerusform>%ld anggaran · %@ per bulan</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld empty lines hidden · Show</source>
        <translation>
            <numerusform>%ld baris kosong disembunyikan · Tampilkan</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld months dip, by up to %@</source>
        <translation>
            <numerusform>%ld bulan turun, hingga %@</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld more expense accounts have no limit: %@</source>
        <translation>
            <numerusform>%ld akun beban lain tanpa batas: %@</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld more expense accounts have no limit: %@ and %ld more</source>
        <translation>
            <numerusform>%ld akun beban lain tanpa batas: %@ dan %ld lainnya</numerusform>
        </translation>
    </message>
    <message>
        <source>%ld of %ld changes on</source>
        <translation>%ld dari %ld perubahan aktif</translation>
    </message>
    <message>
        <source>%ld of %ld on</source>
        <translation>%ld dari %ld aktif</translation>
    </message>
    <message numerus="yes">
        <source>%ld rates</source>
        <translation>
            <numerusform>%ld kurs</numerusform>
        </translation>
    </message>
    <message>
        <source>12-month view</source>
        <translation>Proyeksi 12 bulan</translation>
    </message>
    <message>
        <source>A client leaves</source>
        <translation>Klien pergi</translation>
    </message>
    <message>
        <source>A monthly cost from a start month, plus a one-time setup cost.</source>
        <translation>Biaya bulanan mulai bulan tertentu, ditambah biaya persiapan satu kali.</translation>
    </message>
    <message>
        <source>A scenario is your forecast plus the changes you pick: a hire, a client leaving, a price rise. Your books never change.</source>
        <translation>Skenario adalah prakiraan Anda ditambah perubahan yang Anda pilih: perekrutan, klien yang pergi, kenaikan harga. Pembukuan Anda tidak pernah berubah.</translation>
    </message>
    <message>
        <source>Add change</source>
        <translation>Tambah perubahan</translation>
    </message>
    <message>
        <source>Adds %@ a month by %@.</source>
        <translation>Menambah %@ per bulan pada %@.</translation>
    </message>
    <message>
        <source>Always on the chart while open</source>
        <translation>Selalu di grafik selama dibuka</translation>
    </message>
    <message>
        <source>Ask AI for a scenario</source>
        <translation>Minta skenario ke AI</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Rata-rata</translation>
    </message>
    <message>
        <source>Average of</source>
        <translation>Rata-rata</translation>
    </message>
    <message>
        <source>Bars turn orange at 80%% and red past the limit. Overview’s Needs attention shows both. Amounts in %@ at each day’s rate.</source>
        <translation>Bilah menjadi oranye pada 80%% dan merah setelah melewati batas. Perlu perhatian di Ikhtisar menampilkan keduanya. Jumlah dalam %@ dengan kurs tiap hari.</translation>
    </message>
    <message>
        <source>Bills due</source>
        <translation>Tagihan pembelian jatuh tempo</translation>
    </message>
    <message>
        <source>Budgets</source>
        <translation>Anggaran</translation>
    </message>
    <message>
        <source>Build a planner scenario for this, with its changes: %@</source>
        <translation>Buat skenario perencana untuk ini, beserta perubahannya: %@</translation>
    </message>
    <message>
        <source>Build me a planner scenario: ask me what I’m considering, then add it with its changes.</source>
        <translation>Buatkan saya skenario perencana: tanyakan apa yang sedang saya pertimbangkan, lalu tambahkan beserta perubahannya.</translation>
    </message>
    <message>
        <source>Built from</source>
        <translation>Dihitung dari</translation>
    </message>
    <message>
        <source>Cash dips to %@ in %@.</source>
        <translation>Kas turun ke %@ pada %@.</translation>
    </message>
    <message>
        <source>Cash ends where the forecast does.</source>
        <translation>Kas berakhir sama dengan prakiraan.</translation>
    </message>
    <message>
        <source>Cash stays above today’s balance the whole time.</source>
        <translation>Kas tetap di atas saldo hari ini sepanjang waktu.</translation>
    </message>
    <message>
        <source>Changes</source>
        <translation>Perubahan</translation>
    </message>
    <message>
        <source>Click a dot to show that scenario on the chart. Up to 3.</source>
        <translation>Klik titik untuk menampilkan skenario itu di grafik. Hingga 3.</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Bandingkan</translation>
    </message>
    <message>
        <source>Compare · %ld</source>
        <translation>Bandingkan · %ld</translation>
    </message>
    <message>
        <source>Cost change</source>
        <translation>Perubahan biaya</translation>
    </message>
    <message>
        <source>Costs %@ a month more by %@.</source>
        <translation>Biaya bertambah %@ per bulan pada %@.</translation>
    </message>
    <message>
        <source>Couldn’t add</source>
        <translation>Tidak dapat menambahkan</translation>
    </message>
    <message>
        <source>Couldn’t create budgets</source>
        <translation>Tidak dapat membuat anggaran</translation>
    </message>
    <message>
        <source>Couldn’t rename</source>
        <translation>Tidak dapat mengganti nama</translation>
    </message>
    <message>
        <source>Count this change</source>
        <translation>Hitung perubahan ini</translation>
    </message>
    <message>
        <source>Covers money that isn’t recurring or due: Other spending and Other money in.</source>
        <translation>Mencakup uang yang tidak berulang atau jatuh tempo: Pengeluaran lain dan Uang masuk lain.</translation>
    </message>
    <message numerus="yes">
        <source>Create %ld budgets</source>
        <translation>
            <numerusform>Buat %ld anggaran</numerusform>
        </translation>
    </message>
    <message>
        <source>Create 1 budget</source>
        <translation>Buat 1 anggaran</translation>
    </message>
    <message>
        <source>Delete the scenario “%@”?</source>
        <translation>Hapus skenario “%@”?</translation>
    </message>
    <message>
        <source>Due dates</source>
        <translation>Jatuh tempo</translation>
    </message>
    <message>
        <source>Each month</source>
        <translation>Setiap bulan</translation>
    </message>
    <message>
        <source>Each one in its own currency, at the latest rate.</source>
        <translation>Masing-masing dalam mata uangnya sendiri, dengan kurs terbaru.</translation>
    </message>
    <message>
        <source>Edit limit</source>
        <translation>Ubah batas</translation>
    </message>
    <message>
        <source>Ending cash</source>
        <translation>Kas akhir</translation>
    </message>
    <message>
        <source>Ending cash by month</source>
        <translation>Kas akhir per bulan</translation>
    </message>
    <message>
        <source>Everything else, averaged over</source>
        <translation>Selebihnya, dirata-rata selama</translation>
    </message>
    <message>
        <source>Everything is in %@.</source>
        <translation>Semuanya dalam %@.</translation>
    </message>
    <message>
        <source>Expense account</source>
        <translation>Akun beban</translation>
    </message>
    <message>
        <source>Forecast</source>
        <translation>Prakiraan</translation>
    </message>
    <message>
        <source>Forecast %@</source>
        <translation>Prakiraan %@</translation>
    </message>
    <message>
        <source>Grow all income by a percentage from a month on.</source>
        <translation>Naikkan semua pendapatan dengan persentase mulai bulan tertentu.</translation>
    </message>
    <message>
        <source>Half of it</source>
        <translation>Separuhnya</translation>
    </message>
    <message>
        <source>Hide empty lines</source>
        <translation>Sembunyikan baris kosong</translation>
    </message>
    <message>
        <source>Hide from the chart</source>
        <translation>Sembunyikan dari grafik</translation>
    </message>
    <message>
        <source>Hire someone</source>
        <translation>Merekrut seseorang</translation>
    </message>
    <message>
        <source>How much of what’s overdue to expect next month.</source>
        <translation>Berapa banyak dari yang terlambat yang diharapkan masuk bulan depan.</translation>
    </message>
    <message>
        <source>Interest due</source>
        <translation>Bunga jatuh tempo</translation>
    </message>
    <message>
        <source>Invoices due</source>
        <translation>Faktur jatuh tempo</translation>
    </message>
    <message>
        <source>Laptop and setup</source>
        <translation>Laptop dan persiapan</translation>
    </message>
    <message>
        <source>Last 6 months</source>
        <translation>6 bulan terakhir</translation>
    </message>
    <message>
        <source>Last month’s accuracy</source>
        <translation>Akurasi bulan lalu</translation>
    </message>
    <message>
        <source>Leave this change out</source>
        <translation>Kecualikan perubahan ini</translation>
    </message>
    <message>
        <source>Ledger</source>
        <translation>Buku besar</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Sisa</translation>
    </message>
    <message>
        <source>Left unused</source>
        <translation>Tidak terpakai</translation>
    </message>
    <message>
        <source>Lowest cash</source>
        <translation>Kas terendah</translation>
    </message>
    <message>
        <source>Maturities</source>
        <translation>Jatuh tempo investasi</translation>
    </message>
    <message>
        <source>Months losing cash</source>
        <translation>Bulan kehilangan kas</translation>
    </message>
    <message>
        <source>Near the limit · 80%+</source>
        <translation>Mendekati batas · 80%+</translation>
    </message>
    <message>
        <source>Needs a month</source>
        <translation>Perlu satu bulan</translation>
    </message>
    <message>
        <source>Net cash flow</source>
        <translation>Arus kas bersih</translation>
    </message>
    <message numerus="yes">
        <source>Net cash flow · %ld mo</source>
        <translation>
            <numerusform>Arus kas bersih · %ld bln</numerusform>
        </translation>
    </message>
    <message>
        <source>Net cash flow · average</source>
        <translation>Arus kas bersih · rata-rata</translation>
    </message>
    <message>
        <source>New budget</source>
        <translation>Anggaran baru</translation>
    </message>
    <message>
        <source>New expense</source>
        <translation>Pengeluaran baru</translation>
    </message>
    <message>
        <source>New hire</source>
        <translation>Karyawan baru</translation>
    </message>
    <message>
        <source>New income</source>
        <translation>Pendapatan baru</translation>
    </message>
    <message>
        <source>New scenario</source>
        <translation>Skenario baru</translation>
    </message>
    <message>
        <source>No changes are on, so this is the forecast as it is.</source>
        <translation>Tidak ada perubahan yang aktif, jadi ini prakiraan apa adanya.</translation>
    </message>
    <message>
        <source>No changes yet. Add a hire, a client leaving or a price rise and see what it does to cash.</source>
        <translation>Belum ada perubahan. Tambahkan perekrutan, klien yang pergi, atau kenaikan harga dan lihat dampaknya pada kas.</translation>
    </message>
    <message>
        <source>No month loses cash</source>
        <translation>Tidak ada bulan yang kehilangan kas</translation>
    </message>
    <message>
        <source>No scenarios yet.</source>
        <translation>Belum ada skenario.</translation>
    </message>
    <message>
        <source>None of it</source>
        <translation>Tidak sama sekali</translation>
    </message>
    <message>
        <source>Nothing booked here in %@.</source>
        <translation>Tidak ada yang dicatat di sini pada %@.</translation>
    </message>
    <message>
        <source>Of the limit</source>
        <translation>Dari batas</translation>
    </message>
    <message>
        <source>One at a time</source>
        <translation>Satu per satu</translation>
    </message>
    <message>
        <source>One-time · money in</source>
        <translation>Satu kali · uang masuk</translation>
    </message>
    <message>
        <source>One-time · money out</source>
        <translation>Satu kali · uang keluar</translation>
    </message>
    <message>
        <source>Open Recurring</source>
        <translation>Buka Berulang</translation>
    </message>
    <message>
        <source>Open Scenarios</source>
        <translation>Buka Skenario</translation>
    </message>
    <message>
        <source>Open invoices and bills on their due dates</source>
        <translation>Faktur dan tagihan pembelian terbuka pada tanggal jatuh temponya</translation>
    </message>
    <message>
        <source>Operating</source>
        <translation>Operasional</translation>
    </message>
    <message>
        <source>Other currencies, at the latest rate</source>
        <translation>Mata uang lain, dengan kurs terbaru</translation>
    </message>
    <message>
        <source>Other money in</source>
        <translation>Uang masuk lain</translation>
    </message>
    <message>
        <source>Other spending</source>
        <translation>Pengeluaran lain</translation>
    </message>
    <message>
        <source>Over in %ld of 6 months</source>
        <translation>Melebihi pada %ld dari 6 bulan</translation>
    </message>
    <message>
        <source>Overview stops warning about this account. You can undo this from Activity.</source>
        <translation>Ikhtisar berhenti memperingatkan tentang akun ini. Anda dapat membatalkannya dari Aktivitas.</translation>
    </message>
    <message>
        <source>Prices up 10%</source>
        <translation>Harga naik 10%</translation>
    </message>
    <message>
        <source>Projected cash</source>
        <translation>Proyeksi kas</translation>
    </message>
    <message>
        <source>Raise prices</source>
        <translation>Naikkan harga</translation>
    </message>
    <message>
        <source>Raise prices 10%</source>
        <translation>Naikkan harga 10%</translation>
    </message>
    <message>
        <source>Read-only. Try changes in</source>
        <translation>Hanya baca. Coba perubahan di</translation>
    </message>
    <message>
        <source>Recurring income</source>
        <translation>Pendapatan berulang</translation>
    </message>
    <message>
        <source>Recurring items, on their dates</source>
        <translation>Item berulang, pada tanggalnya</translation>
    </message>
    <message>
        <source>Remove this budget?</source>
        <translation>Hapus anggaran ini?</translation>
    </message>
    <message>
        <source>Revenue growth · all income</source>
        <translation>Pertumbuhan pendapatan · semua pendapatan</translation>
    </message>
    <message>
        <source>Scenario %ld</source>
        <translation>Skenario %ld</translation>
    </message>
    <message>
        <source>Scenarios</source>
        <translation>Skenario</translation>
    </message>
    <message>
        <source>Set a limit</source>
        <translation>Tetapkan batas</translation>
    </message>
    <message>
        <source>Set monthly limits from what you usually spend</source>
        <translation>Tetapkan batas bulanan dari pengeluaran biasa Anda</translation>
    </message>
    <message>
        <source>Show on the chart</source>
        <translation>Tampilkan di grafik</translation>
    </message>
    <message>
        <source>Spending limit</source>
        <translation>Batas pengeluaran</translation>
    </message>
    <message>
        <source>Spent</source>
        <translation>Terpakai</translation>
    </message>
    <message>
        <source>Start blank</source>
        <translation>Mulai kosong</translation>
    </message>
    <message>
        <source>Start with 1 change</source>
        <translation>Mulai dengan 1 perubahan</translation>
    </message>
    <message>
        <source>Start with 2 changes</source>
        <translation>Mulai dengan 2 perubahan</translation>
    </message>
    <message>
        <source>Stop a recurring income item from the month you choose.</source>
        <translation>Hentikan item pendapatan berulang mulai bulan yang Anda pilih.</translation>
    </message>
    <message>
        <source>Stops</source>
        <translation>Berhenti</translation>
    </message>
    <message>
        <source>Suggested limit</source>
        <translation>Batas yang disarankan</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Tabel</translation>
    </message>
    <message>
        <source>The forecast is read-only. Try changes in Scenarios.</source>
        <translation>Prakiraan hanya baca. Coba perubahan di Skenario.</translation>
    </message>
    <message>
        <source>Today · %@</source>
        <translation>Hari ini · %@</translation>
    </message>
    <message>
        <source>Try a what-if before you decide</source>
        <translation>Coba skenario bagaimana-jika sebelum memutuskan</translation>
    </message>
    <message>
        <source>Up to 3 scenarios, each in its own colour.</source>
        <translation>Hingga 3 skenario, masing-masing dengan warnanya sendiri.</translation>
    </message>
    <message>
        <source>Updated %@</source>
        <translation>Diperbarui %@</translation>
    </message>
    <message>
        <source>Warn on Overview at 80% and 100%</source>
        <translation>Peringatkan di Ikhtisar pada 80% dan 100%</translation>
    </message>
    <message>
        <source>We looked at the last 3 months of each expense account and rounded up. Pick the ones to watch; Overview warns you at 80% and 100%.</source>
        <translation>Kami melihat 3 bulan terakhir setiap akun beban dan membulatkannya ke atas. Pilih yang ingin dipantau; Ikhtisar memperingatkan Anda pada 80% dan 100%.</translation>
    </message>
    <message>
        <source>With %@</source>
        <translation>Dengan %@</translation>
    </message>
    <message>
        <source>actual, then forecast</source>
        <translation>aktual, lalu prakiraan</translation>
    </message>
    <message>
        <source>all costs</source>
        <translation>semua biaya</translation>
    </message>
    <message>
        <source>avg %@</source>
        <translation>rata-rata %@</translation>
    </message>
    <message>
        <source>billions</source>
        <translation>miliar</translation>
    </message>
    <message>
        <source>forecast %@</source>
        <translation>prakiraan %@</translation>
    </message>
    <message>
        <source>forecast %ld</source>
        <translation>prakiraan %ld</translation>
    </message>
    <message>
        <source>forecast vs actual</source>
        <translation>prakiraan vs aktual</translation>
    </message>
    <message>
        <source>from %@ today</source>
        <translation>dari %@ hari ini</translation>
    </message>
    <message>
        <source>millions</source>
        <translation>juta</translation>
    </message>
    <message>
        <source>month closed</source>
        <translation>bulan ditutup</translation>
    </message>
    <message>
        <source>nothing spent</source>
        <translation>tidak ada pengeluaran</translation>
    </message>
    <message>
        <source>nothing spent %@–%@</source>
        <translation>tidak ada pengeluaran %@–%@</translation>
    </message>
    <message>
        <source>of %@ limit</source>
        <translation>dari batas %@</translation>
    </message>
    <message>
        <source>off</source>
        <translation>nonaktif</translation>
    </message>
    <message>
        <source>on chart</source>
        <translation>di grafik</translation>
    </message>
    <message>
        <source>once</source>
        <translation>sekali</translation>
    </message>
    <message>
        <source>per month</source>
        <translation>per bulan</translation>
    </message>
    <message>
        <source>same</source>
        <translation>sama</translation>
    </message>
    <message>
        <source>thousands</source>
        <translation>ribu</translation>
    </message>
    <message>
        <source>under their limit</source>
        <translation>di bawah batasnya</translation>
    </message>
    <message>
        <source>vs forecast</source>
        <translation>vs prakiraan</translation>
    </message>
    <message>
        <source>“What if Acme leaves in April and we hire one designer?”</source>
        <translation>“Bagaimana jika Acme pergi pada April dan kami merekrut satu desainer?”</translation>
    </message>
    <message>
        <source>Change costs by %</source>
        <translation>Ubah biaya sebesar %</translation>
    </message>
    <message>
        <source>Change income by %</source>
        <translation>Ubah pendapatan sebesar %</translation>
    </message>
    <message>
        <source>Lose a recurring item</source>
        <translation>Kehilangan item berulang</translation>
    </message>
    <message>
        <source>New monthly expense</source>
        <translation>Pengeluaran bulanan baru</translation>
    </message>
    <message>
        <source>New monthly income</source>
        <translation>Pendapatan bulanan baru</translation>
    </message>
    <message>
        <source>One-time item</source>
        <translation>Item satu kali</translation>
    </message>
    <message>
        <source>%@ with this limit</source>
        <translation>%@ dengan batas ini</translation>
    </message>
    <message>
        <source>3-mo avg %@</source>
        <translation>rata-rata 3 bln %@</translation>
    </message>
    <message>
        <source>A monthly limit for one expense account.</source>
        <translation>Batas bulanan untuk satu akun beban.</translation>
    </message>
    <message>
        <source>Add limit</source>
        <translation>Tambah batas</translation>
    </message>
    <message>
        <source>New limit</source>
        <translation>Batas baru</translation>
    </message>
    <message>
        <source>Save limit</source>
        <translation>Simpan batas</translation>
    </message>
    <message>
        <source>Spending in other currencies counts at that day’s rate.</source>
        <translation>Pengeluaran dalam mata uang lain dihitung dengan kurs hari itu.</translation>
    </message>
    <message>
        <source>near</source>
        <translation>mendekati</translation>
    </message>
    <message>
        <source>over</source>
        <translation>melebihi</translation>
    </message>
    <message>
        <source>2 wk</source>
        <translation>2 mgg</translation>
    </message>
    <message>
        <source>A client or retainer ends</source>
        <translation>Klien atau kontrak bulanan berakhir</translation>
    </message>
    <message>
        <source>A recurring item stops</source>
        <translation>Item berulang berhenti</translation>
    </message>
    <message>
        <source>A single payment in</source>
        <translation>Satu pembayaran masuk</translation>
    </message>
    <message>
        <source>A single payment out</source>
        <translation>Satu pembayaran keluar</translation>
    </message>
    <message>
        <source>Add a change</source>
        <translation>Tambah perubahan</translation>
    </message>
    <message>
        <source>All costs</source>
        <translation>Semua biaya</translation>
    </message>
    <message>
        <source>Amount each month</source>
        <translation>Jumlah setiap bulan</translation>
    </message>
    <message>
        <source>Applies to recurring costs and the recent average.</source>
        <translation>Berlaku untuk biaya berulang dan rata-rata terkini.</translation>
    </message>
    <message>
        <source>Applies to recurring income and the recent average.</source>
        <translation>Berlaku untuk pendapatan berulang dan rata-rata terkini.</translation>
    </message>
    <message>
        <source>Applies to that account’s recurring costs.</source>
        <translation>Berlaku untuk biaya berulang akun tersebut.</translation>
    </message>
    <message>
        <source>Cancel a subscription</source>
        <translation>Batalkan langganan</translation>
    </message>
    <message>
        <source>Cash by %@</source>
        <translation>Kas pada %@</translation>
    </message>
    <message>
        <source>Change by %</source>
        <translation>Ubah sebesar %</translation>
    </message>
    <message>
        <source>Costs %@ from %@</source>
        <translation>Biaya %@ mulai %@</translation>
    </message>
    <message>
        <source>Edit change</source>
        <translation>Ubah perubahan</translation>
    </message>
    <message>
        <source>Grow or shrink all income</source>
        <translation>Naikkan atau turunkan semua pendapatan</translation>
    </message>
    <message>
        <source>Income %@ from %@</source>
        <translation>Pendapatan %@ mulai %@</translation>
    </message>
    <message>
        <source>Monthly amount</source>
        <translation>Jumlah bulanan</translation>
    </message>
    <message>
        <source>Name (optional)</source>
        <translation>Nama (opsional)</translation>
    </message>
    <message>
        <source>New cost each month</source>
        <translation>Biaya baru setiap bulan</translation>
    </message>
    <message>
        <source>New cost from %@</source>
        <translation>Biaya baru mulai %@</translation>
    </message>
    <message>
        <source>New income each month</source>
        <translation>Pendapatan baru setiap bulan</translation>
    </message>
    <message>
        <source>New income from %@</source>
        <translation>Pendapatan baru mulai %@</translation>
    </message>
    <message>
        <source>No %@ rate yet. Add one in Settings.</source>
        <translation>Belum ada kurs %@. Tambahkan di Pengaturan.</translation>
    </message>
    <message>
        <source>No recurring costs yet.</source>
        <translation>Belum ada biaya berulang.</translation>
    </message>
    <message>
        <source>No recurring income yet.</source>
        <translation>Belum ada pendapatan berulang.</translation>
    </message>
    <message>
        <source>Not on one account</source>
        <translation>Tidak pada satu akun</translation>
    </message>
    <message>
        <source>Occurrences from this month on are removed.</source>
        <translation>Kejadian mulai bulan ini dihapus.</translation>
    </message>
    <message>
        <source>One-time</source>
        <translation>Satu kali</translation>
    </message>
    <message>
        <source>One-time cost in %@</source>
        <translation>Biaya satu kali pada %@</translation>
    </message>
    <message>
        <source>One-time income in %@</source>
        <translation>Pendapatan satu kali pada %@</translation>
    </message>
    <message>
        <source>Ongoing</source>
        <translation>Berlanjut</translation>
    </message>
    <message>
        <source>Part of “%@”. Your books don’t change.</source>
        <translation>Bagian dari “%@”. Pembukuan Anda tidak berubah.</translation>
    </message>
    <message>
        <source>Raise or cut costs</source>
        <translation>Naikkan atau pangkas biaya</translation>
    </message>
    <message>
        <source>Stop a recurring item</source>
        <translation>Hentikan item berulang</translation>
    </message>
    <message>
        <source>Stops from</source>
        <translation>Berhenti mulai</translation>
    </message>
    <message>
        <source>The scenario’s forecast changes. You can undo this from Activity.</source>
        <translation>Prakiraan skenario berubah. Anda dapat membatalkannya dari Aktivitas.</translation>
    </message>
    <message>
        <source>Until</source>
        <translation>Sampai</translation>
    </message>
    <message>
        <source>Which costs</source>
        <translation>Biaya mana</translation>
    </message>
    <message>
        <source>Which item stops</source>
        <translation>Item mana yang berhenti</translation>
    </message>
    <message>
        <source>qtr</source>
        <translation>kuartal</translation>
    </message>
    <message>
        <source>wk</source>
        <translation>mgg</translation>
    </message>
    <message>
        <source>yr</source>
        <translation>thn</translation>
    </message>
    <message>
        <source>≈ %@ at today’s rate</source>
        <translation>≈ %@ dengan kurs hari ini</translation>
    </message>
    <message>
        <source>Show every budget</source>
        <translation>Tampilkan semua anggaran</translation>
    </message>
    <message>
        <source>Show only these</source>
        <translation>Tampilkan hanya ini</translation>
    </message>
    <message>
        <source>%@ isn’t closed yet.</source>
        <translation>%@ belum ditutup.</translation>
    </message>
    <message>
        <source>%@ · from Business profile</source>
        <translation>%@ · dari Profil bisnis</translation>
    </message>
    <message>
        <source>AI analysis</source>
        <translation>Analisis AI</translation>
    </message>
    <message>
        <source>AI commentary</source>
        <translation>Komentar AI</translation>
    </message>
    <message>
        <source>Accounts with nothing in the period are left out.</source>
        <translation>Akun tanpa transaksi dalam periode ini tidak ditampilkan.</translation>
    </message>
    <message>
        <source>Adds the Change and % columns</source>
        <translation>Menambahkan kolom Perubahan dan %</translation>
    </message>
    <message>
        <source>Adds the Change column</source>
        <translation>Menambahkan kolom Perubahan</translation>
    </message>
    <message>
        <source>At least 6 characters</source>
        <translation>Minimal 6 karakter</translation>
    </message>
    <message>
        <source>Books are closed through %@; figures after that date can still change.</source>
        <translation>Pembukuan ditutup hingga %@; angka setelah tanggal itu masih bisa berubah.</translation>
    </message>
    <message>
        <source>Branded, ready to share</source>
        <translation>Dengan merek Anda, siap dibagikan</translation>
    </message>
    <message numerus="yes">
        <source>CSV · %ld rows</source>
        <translation>
            <numerusform>CSV · %ld baris</numerusform>
        </translation>
    </message>
    <message>
        <source>CSV · every account shown</source>
        <translation>CSV · setiap akun yang ditampilkan</translation>
    </message>
    <message>
        <source>Comma-separated text</source>
        <translation>Teks dipisahkan koma</translation>
    </message>
    <message>
        <source>Comparison with %@</source>
        <translation>Perbandingan dengan %@</translation>
    </message>
    <message>
        <source>Every line, as on screen</source>
        <translation>Setiap baris, seperti di layar</translation>
    </message>
    <message>
        <source>Every taxed line</source>
        <translation>Setiap baris yang dikenai pajak</translation>
    </message>
    <message>
        <source>Export %@</source>
        <translation>Ekspor %@</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>Ekspor CSV</translation>
    </message>
    <message>
        <source>Export CSV…</source>
        <translation>Ekspor CSV…</translation>
    </message>
    <message>
        <source>Export PDF…</source>
        <translation>Ekspor PDF…</translation>
    </message>
    <message>
        <source>Fiscal years %@ – %@</source>
        <translation>Tahun buku %@ – %@</translation>
    </message>
    <message>
        <source>For spreadsheets and your accountant</source>
        <translation>Untuk spreadsheet dan akuntan Anda</translation>
    </message>
    <message>
        <source>For the %@ months ended %@</source>
        <translation>Untuk %@ bulan yang berakhir %@</translation>
    </message>
    <message>
        <source>For the month ended %@</source>
        <translation>Untuk bulan yang berakhir %@</translation>
    </message>
    <message>
        <source>For the period from %@ to %@</source>
        <translation>Untuk periode %@ sampai %@</translation>
    </message>
    <message>
        <source>For the quarter ended %@</source>
        <translation>Untuk kuartal yang berakhir %@</translation>
    </message>
    <message>
        <source>For the year ended %@</source>
        <translation>Untuk tahun yang berakhir %@</translation>
    </message>
    <message>
        <source>Landscape [paper]</source>
        <translation>Lanskap</translation>
    </message>
    <message>
        <source>Logo and company details</source>
        <translation>Logo dan detail perusahaan</translation>
    </message>
    <message>
        <source>Matches the figures</source>
        <translation>Sesuai dengan angka</translation>
    </message>
    <message>
        <source>Not audited.</source>
        <translation>Tidak diaudit.</translation>
    </message>
    <message>
        <source>One PDF with a cover, the statements and their checks, for your accountant, investors or bank.</source>
        <translation>Satu PDF dengan sampul, laporan dan pemeriksaannya, untuk akuntan, investor, atau bank Anda.</translation>
    </message>
    <message>
        <source>Open · figures can change</source>
        <translation>Terbuka · angka bisa berubah</translation>
    </message>
    <message>
        <source>Page %@ of %@</source>
        <translation>Halaman %@ dari %@</translation>
    </message>
    <message>
        <source>Portrait [paper]</source>
        <translation>Potret</translation>
    </message>
    <message>
        <source>Prepared from %@’s books in Kelvo.</source>
        <translation>Disusun dari pembukuan %@ di Kelvo.</translation>
    </message>
    <message>
        <source>Quotes %@</source>
        <translation>Menyebut %@</translation>
    </message>
    <message>
        <source>The PDF is marked “Open · figures can change”.</source>
        <translation>PDF ditandai “Terbuka · angka bisa berubah”.</translation>
    </message>
    <message>
        <source>The return on your letterhead</source>
        <translation>SPT dengan kop surat Anda</translation>
    </message>
    <message>
        <source>The same figures and cards you see on the page, for %@.</source>
        <translation>Angka dan kartu yang sama seperti di halaman, untuk %@.</translation>
    </message>
    <message>
        <source>These lines can still change.</source>
        <translation>Baris-baris ini masih bisa berubah.</translation>
    </message>
    <message>
        <source>This export isn’t available in this version yet.</source>
        <translation>Ekspor ini belum tersedia di versi ini.</translation>
    </message>
    <message>
        <source>Written with AI on %@</source>
        <translation>Ditulis dengan AI pada %@</translation>
    </message>
    <message>
        <source>Written with AI on %@ · reviewed by %@</source>
        <translation>Ditulis dengan AI pada %@ · ditinjau oleh %@</translation>
    </message>
    <message>
        <source>Your letterhead, landscape</source>
        <translation>Kop surat Anda, lanskap</translation>
    </message>
    <message>
        <source>Your letterhead, portrait</source>
        <translation>Kop surat Anda, potret</translation>
    </message>
    <message>
        <source>generated %@ with Kelvo</source>
        <translation>dibuat %@ dengan Kelvo</translation>
    </message>
    <message>
        <source>hidden in the panel</source>
        <translation>disembunyikan di panel</translation>
    </message>
    <message>
        <source>tax return</source>
        <translation>SPT pajak</translation>
    </message>
    <message>
        <source>— %@ is before these books start (%@).</source>
        <translation>— %@ sebelum pembukuan ini dimulai (%@).</translation>
    </message>
    <message>
        <source>%@ against %@</source>
        <translation>%@ dibandingkan %@</translation>
    </message>
    <message>
        <source>%@ at a glance</source>
        <translation>Sekilas %@</translation>
    </message>
    <message>
        <source>%@ figures may still change.</source>
        <translation>Angka %@ masih bisa berubah.</translation>
    </message>
    <message>
        <source>%@ of %@ passed</source>
        <translation>%@ dari %@ lolos</translation>
    </message>
    <message>
        <source>%@ of 3 statements have one · the others go without</source>
        <translation>%@ dari 3 laporan memilikinya · yang lain tanpa</translation>
    </message>
    <message>
        <source>%@ of income</source>
        <translation>%@ dari pendapatan</translation>
    </message>
    <message>
        <source>Analytics summary</source>
        <translation>Ringkasan analitik</translation>
    </message>
    <message>
        <source>Books are closed through %@, so every figure in this pack is final.</source>
        <translation>Pembukuan ditutup hingga %@, jadi semua angka dalam paket ini final.</translation>
    </message>
    <message>
        <source>Books are closed through %@; %@ figures may still change.</source>
        <translation>Pembukuan ditutup hingga %@; angka %@ masih bisa berubah.</translation>
    </message>
    <message>
        <source>Cash forecast</source>
        <translation>Prakiraan kas</translation>
    </message>
    <message>
        <source>Checks [pack]</source>
        <translation>Pemeriksaan</translation>
    </message>
    <message>
        <source>Compare with the month before</source>
        <translation>Bandingkan dengan bulan sebelumnya</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Daftar isi</translation>
    </message>
    <message>
        <source>Cover with key figures</source>
        <translation>Sampul dengan angka utama</translation>
    </message>
    <message>
        <source>Every page is marked “Open · figures can change”.</source>
        <translation>Setiap halaman ditandai “Terbuka · angka bisa berubah”.</translation>
    </message>
    <message>
        <source>Export pack…</source>
        <translation>Ekspor paket…</translation>
    </message>
    <message>
        <source>Extras [pack]</source>
        <translation>Tambahan</translation>
    </message>
    <message>
        <source>Statements [pack]</source>
        <translation>Laporan keuangan</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Include</source>
        <translation>Sertakan</translation>
    </message>
    <message>
        <source>Income, expenses, net income and the checks</source>
        <translation>Pendapatan, beban, laba bersih, dan pemeriksaannya</translation>
    </message>
    <message>
        <source>None yet: analyse the month’s reports first</source>
        <translation>Belum ada: analisis dulu laporan bulan ini</translation>
    </message>
    <message>
        <source>One page, the cards from Analytics</source>
        <translation>Satu halaman, kartu dari Analitik</translation>
    </message>
    <message>
        <source>One page, the next 12 months from Planner</source>
        <translation>Satu halaman, 12 bulan ke depan dari Perencana</translation>
    </message>
    <message>
        <source>The pack’s statements show %@ beside %@, with Change</source>
        <translation>Laporan dalam paket menampilkan %@ di samping %@, dengan Perubahan</translation>
    </message>
    <message>
        <source>This report</source>
        <translation>Laporan ini</translation>
    </message>
    <message>
        <source>a loss</source>
        <translation>rugi</translation>
    </message>
    <message>
        <source>prepared %@</source>
        <translation>disusun %@</translation>
    </message>
    <message>
        <source>PDF + CSV · 2 files</source>
        <translation>PDF + CSV · 2 file</translation>
    </message>
    <message>
        <source>Same name, one file each, as Taxes saves today</source>
        <translation>Nama sama, masing-masing satu file, seperti yang disimpan Pajak saat ini</translation>
    </message>
    <message>
        <source>Tax lines as a CSV next to the PDF</source>
        <translation>Baris pajak sebagai CSV di samping PDF</translation>
    </message>
    <message>
        <source>%@ forecast vs actual</source>
        <translation>%@ prakiraan vs aktual</translation>
    </message>
    <message>
        <source>%@ in 6 months</source>
        <translation>%@ dalam 6 bulan</translation>
    </message>
    <message>
        <source>A forecast from the books as they are today, not a promise. Not audited.</source>
        <translation>Prakiraan dari pembukuan apa adanya hari ini, bukan janji. Tidak diaudit.</translation>
    </message>
    <message>
        <source>Changes in this scenario</source>
        <translation>Perubahan dalam skenario ini</translation>
    </message>
    <message>
        <source>Everything else at the recent 3-month average.</source>
        <translation>Sisanya menurut rata-rata 3 bulan terakhir.</translation>
    </message>
    <message>
        <source>How it’s built</source>
        <translation>Cara penyusunannya</translation>
    </message>
    <message>
        <source>Net cash flow · next 6 mo</source>
        <translation>Arus kas bersih · 6 bln ke depan</translation>
    </message>
    <message>
        <source>Open invoices and bills on their due dates; overdue ones in the first month.</source>
        <translation>Faktur dan tagihan pembelian terbuka pada tanggal jatuh temponya; yang terlambat di bulan pertama.</translation>
    </message>
    <message>
        <source>Other currencies at the latest rate you entered.</source>
        <translation>Mata uang lain dengan kurs terakhir yang Anda masukkan.</translation>
    </message>
    <message>
        <source>Recurring items on their dates.</source>
        <translation>Item berulang pada tanggalnya.</translation>
    </message>
    <message>
        <source>Scenario · %@</source>
        <translation>Skenario · %@</translation>
    </message>
    <message>
        <source>Six months</source>
        <translation>Enam bulan</translation>
    </message>
    <message>
        <source>avg %@ / mo</source>
        <translation>rata-rata %@ / bln</translation>
    </message>
    <message>
        <source>built from recurring items, due dates and recent averages</source>
        <translation>disusun dari item berulang, jatuh tempo, dan rata-rata terbaru</translation>
    </message>
    <message>
        <source>Next six months</source>
        <translation>Enam bulan ke depan</translation>
    </message>
    <message>
        <source>%@ is still open · figures may change</source>
        <translation>%@ masih terbuka · angka bisa berubah</translation>
    </message>
    <message>
        <source>Net income change</source>
        <translation>Perubahan laba bersih</translation>
    </message>
    <message>
        <source>Operating cost · %@</source>
        <translation>Beban operasional · %@</translation>
    </message>
    <message>
        <source>Recurring share</source>
        <translation>Porsi berulang</translation>
    </message>
    <message>
        <source>What moved · %@ vs %@</source>
        <translation>Yang berubah · %@ vs %@</translation>
    </message>
    <message>
        <source>%@, as on the page</source>
        <translation>%@, seperti di halaman</translation>
    </message>
    <message>
        <source>%ld of %ld cards</source>
        <translation>%ld dari %ld kartu</translation>
    </message>
    <message>
        <source>CSV · one row per month</source>
        <translation>CSV · satu baris per bulan</translation>
    </message>
    <message>
        <source>Ending cash for the next 12 months, and how it’s built.</source>
        <translation>Kas akhir untuk 12 bulan ke depan, dan cara penyusunannya.</translation>
    </message>
    <message>
        <source>Month by month, for spreadsheets</source>
        <translation>Bulan demi bulan, untuk spreadsheet</translation>
    </message>
    <message>
        <source>Trend figures</source>
        <translation>Angka tren</translation>
    </message>
    <message>
        <source>1 year</source>
        <translation>1 tahun</translation>
    </message>
    <message>
        <source>30 days</source>
        <translation>30 hari</translation>
    </message>
    <message>
        <source>90 days</source>
        <translation>90 hari</translation>
    </message>
    <message>
        <source>Add payment details</source>
        <translation>Tambah detail pembayaran</translation>
    </message>
    <message>
        <source>Agents can read and work in any workspace in your list by name, not only the open one.</source>
        <translation>Agen dapat membaca dan bekerja di ruang kerja mana pun dalam daftar Anda menurut namanya, tidak hanya yang terbuka.</translation>
    </message>
    <message>
        <source>All in my list</source>
        <translation>Semua di daftar saya</translation>
    </message>
    <message>
        <source>All · %ld</source>
        <translation>Semua · %ld</translation>
    </message>
    <message>
        <source>Any currency</source>
        <translation>Mata uang apa pun</translation>
    </message>
    <message>
        <source>App icon · square</source>
        <translation>Ikon aplikasi · persegi</translation>
    </message>
    <message>
        <source>As the bank has it</source>
        <translation>Sesuai data bank</translation>
    </message>
    <message>
        <source>Brand name</source>
        <translation>Nama merek</translation>
    </message>
    <message>
        <source>Change in Numbering</source>
        <translation>Ubah di Penomoran</translation>
    </message>
    <message>
        <source>Changes save as you type, and can be undone with Ctrl+Z or in Activity.</source>
        <translation>Perubahan tersimpan saat Anda mengetik, dan dapat dibatalkan dengan Ctrl+Z atau di Aktivitas.</translation>
    </message>
    <message>
        <source>Chat history</source>
        <translation>Riwayat obrolan</translation>
    </message>
    <message>
        <source>Chats in Kelvo, whichever model you used.</source>
        <translation>Obrolan di Kelvo, model apa pun yang Anda gunakan.</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Hapus</translation>
    </message>
    <message>
        <source>Clear chat history?</source>
        <translation>Hapus riwayat obrolan?</translation>
    </message>
    <message>
        <source>Clear history…</source>
        <translation>Hapus riwayat…</translation>
    </message>
    <message>
        <source>Contact details</source>
        <translation>Detail kontak</translation>
    </message>
    <message>
        <source>Create workspaces</source>
        <translation>Buat ruang kerja</translation>
    </message>
    <message>
        <source>Customers can have their own.</source>
        <translation>Pelanggan dapat memiliki bahasanya sendiri.</translation>
    </message>
    <message>
        <source>Danger zone</source>
        <translation>Zona berbahaya</translation>
    </message>
    <message>
        <source>Design</source>
        <translation>Desain</translation>
    </message>
    <message>
        <source>Design, colour, logo, layout and titles are in Invoice design, with a live preview.</source>
        <translation>Desain, warna, logo, tata letak, dan judul ada di Desain faktur, dengan pratinjau langsung.</translation>
    </message>
    <message>
        <source>Each workspace keeps its own permissions below. An answer always says which books it used.</source>
        <translation>Setiap ruang kerja menyimpan izinnya sendiri di bawah. Jawaban selalu menyebutkan pembukuan mana yang dipakai.</translation>
    </message>
    <message>
        <source>Essential · %ld</source>
        <translation>Penting · %ld</translation>
    </message>
    <message>
        <source>Every chat about these books is deleted from this computer. Your books don’t change.</source>
        <translation>Setiap obrolan tentang pembukuan ini dihapus dari komputer ini. Pembukuan Anda tidak berubah.</translation>
    </message>
    <message>
        <source>For these books: %@</source>
        <translation>Untuk pembukuan ini: %@</translation>
    </message>
    <message>
        <source>Forget these books in the workspace switcher. The file stays where it is; open it again any time.</source>
        <translation>Lupakan pembukuan ini di pengalih ruang kerja. Berkasnya tetap di tempatnya; buka lagi kapan saja.</translation>
    </message>
    <message>
        <source>Identity</source>
        <translation>Identitas</translation>
    </message>
    <message>
        <source>Invoice numbers: %@ next</source>
        <translation>Nomor faktur: berikutnya %@</translation>
    </message>
    <message>
        <source>Keep chat history</source>
        <translation>Simpan riwayat obrolan</translation>
    </message>
    <message>
        <source>Legal</source>
        <translation>Informasi hukum</translation>
    </message>
    <message>
        <source>Lets an agent set up new books, e.g. for a side project. It can never delete one.</source>
        <translation>Mengizinkan agen menyiapkan pembukuan baru, mis. untuk proyek sampingan. Agen tidak pernah bisa menghapusnya.</translation>
    </message>
    <message>
        <source>Logo &amp; app icon</source>
        <translation>Logo &amp; ikon aplikasi</translation>
    </message>
    <message>
        <source>Logo · any shape</source>
        <translation>Logo · bentuk apa pun</translation>
    </message>
    <message>
        <source>Nothing else prints yet.</source>
        <translation>Belum ada hal lain yang dicetak.</translation>
    </message>
    <message>
        <source>Off keeps them in your books but leaves them off invoices and statements from your main brand. Most countries expect them on invoices that charge tax.</source>
        <translation>Jika mati, nomor tetap ada di pembukuan tetapi tidak dicetak pada faktur dan laporan dari merek utama Anda. Sebagian besar negara mewajibkannya pada faktur yang mengenakan pajak.</translation>
    </message>
    <message>
        <source>Only the open one</source>
        <translation>Hanya yang terbuka</translation>
    </message>
    <message>
        <source>Open Invoice design</source>
        <translation>Buka Desain faktur</translation>
    </message>
    <message>
        <source>Optional. Printed beside the tax ID when your country requires it.</source>
        <translation>Opsional. Dicetak di samping NPWP jika negara Anda mewajibkannya.</translation>
    </message>
    <message>
        <source>Payment details</source>
        <translation>Detail pembayaran</translation>
    </message>
    <message>
        <source>Printed line by line, as you type it.</source>
        <translation>Dicetak baris demi baris, sesuai yang Anda ketik.</translation>
    </message>
    <message>
        <source>Printed on every invoice from your main brand, beside the customer or in the footer. Leave out what you don’t want to show.</source>
        <translation>Dicetak pada setiap faktur dari merek utama Anda, di samping pelanggan atau di bagian bawah. Kosongkan yang tidak ingin ditampilkan.</translation>
    </message>
    <message>
        <source>Printed on invoices as</source>
        <translation>Dicetak pada faktur sebagai</translation>
    </message>
    <message>
        <source>Printed on unpaid invoices in that currency, and left off once they’re paid.</source>
        <translation>Dicetak pada faktur belum dibayar dalam mata uang tersebut, dan tidak dicetak lagi setelah dibayar.</translation>
    </message>
    <message>
        <source>Prints as</source>
        <translation>Dicetak sebagai</translation>
    </message>
    <message>
        <source>Puts the .kelvo file (and, if you choose, its backups) in the Trash. You can put it back from the file manager until you empty the Trash.</source>
        <translation>Memindahkan berkas .kelvo (dan, jika Anda pilih, cadangannya) ke Tempat Sampah. Anda dapat mengembalikannya dari pengelola berkas sampai Tempat Sampah dikosongkan.</translation>
    </message>
    <message>
        <source>Reach other workspaces</source>
        <translation>Jangkau ruang kerja lain</translation>
    </message>
    <message>
        <source>Show the tax ID and registration number on invoices</source>
        <translation>Tampilkan NPWP dan nomor registrasi pada faktur</translation>
    </message>
    <message>
        <source>Some AI apps work better with fewer tools. Essential keeps the everyday ones; the rest still work when asked for by name.</source>
        <translation>Beberapa aplikasi AI bekerja lebih baik dengan lebih sedikit alat. Penting menyimpan alat sehari-hari; sisanya tetap berfungsi bila diminta menurut nama.</translation>
    </message>
    <message>
        <source>Stored on this computer with each set of books, not in the books file.</source>
        <translation>Disimpan di komputer ini bersama setiap pembukuan, bukan di berkas pembukuan.</translation>
    </message>
    <message>
        <source>Street, city, postcode, country</source>
        <translation>Jalan, kota, kode pos, negara</translation>
    </message>
    <message>
        <source>The company behind every brand. Each brand chooses whether its invoices show these numbers.</source>
        <translation>Perusahaan di balik setiap merek. Setiap merek memilih apakah fakturnya menampilkan nomor ini.</translation>
    </message>
    <message>
        <source>Tools agents see</source>
        <translation>Alat yang dilihat agen</translation>
    </message>
    <message>
        <source>Until I clear it</source>
        <translation>Sampai saya hapus</translation>
    </message>
    <message>
        <source>Used on invoices in %@</source>
        <translation>Dipakai pada faktur dalam %@</translation>
    </message>
    <message>
        <source>Used when a currency has no block of its own</source>
        <translation>Dipakai jika mata uang tidak punya blok sendiri</translation>
    </message>
    <message>
        <source>Who these books belong to, and your main brand: shown in the sidebar and on invoices, statements and reports.</source>
        <translation>Pemilik pembukuan ini, dan merek utama Anda: ditampilkan di bilah samping serta pada faktur, laporan rekening, dan laporan.</translation>
    </message>
    <message>
        <source>Your logo prints on invoices, statements and reports as it is, any shape. The app icon is the small square in the sidebar and switcher.</source>
        <translation>Logo Anda dicetak apa adanya pada faktur, laporan rekening, dan laporan, bentuk apa pun. Ikon aplikasi adalah kotak kecil di bilah samping dan pengalih.</translation>
    </message>
    <message>
        <source>e.g. +62 21 555 0123</source>
        <translation>mis. +62 21 555 0123</translation>
    </message>
    <message>
        <source>e.g. 123 456 7890</source>
        <translation>mis. 123 456 7890</translation>
    </message>
    <message>
        <source>e.g. BCA, Mercury, DBS</source>
        <translation>mis. BCA, Mercury, DBS</translation>
    </message>
    <message>
        <source>e.g. NIB, company number</source>
        <translation>mis. NIB, nomor perusahaan</translation>
    </message>
    <message>
        <source>e.g. NPWP, VAT or EIN</source>
        <translation>mis. NPWP, VAT, atau EIN</translation>
    </message>
    <message>
        <source>e.g. Put the invoice number in the transfer note</source>
        <translation>mis. Cantumkan nomor faktur di berita transfer</translation>
    </message>
    <message>
        <source>e.g. Harbour Design</source>
        <translation>mis. Studio Pelita</translation>
    </message>
    <message>
        <source>e.g. Harbour Design Ltd.</source>
        <translation>mis. PT Studio Pelita</translation>
    </message>
    <message>
        <source>e.g. billing@example.com</source>
        <translation>mis. billing@example.com</translation>
    </message>
    <message>
        <source>e.g. example.com</source>
        <translation>mis. example.com</translation>
    </message>
    <message>
        <source>%@ a year</source>
        <translation>%@ per tahun</translation>
    </message>
    <message>
        <source>%@ for %@</source>
        <translation>%@ seharga %@</translation>
    </message>
    <message>
        <source>%@ interest so far</source>
        <translation>bunga %@ sejauh ini</translation>
    </message>
    <message>
        <source>%@ on %@ cost</source>
        <translation>%@ dari harga perolehan %@</translation>
    </message>
    <message>
        <source>%@ per %@</source>
        <translation>%@ per %@</translation>
    </message>
    <message>
        <source>%@ rate · Settings › Currencies</source>
        <translation>Kurs %@ · Pengaturan › Mata uang</translation>
    </message>
    <message>
        <source>%@ reinvested · %@</source>
        <translation>%@ diinvestasikan kembali · %@</translation>
    </message>
    <message>
        <source>%@-for-1 split</source>
        <translation>Pemecahan %@ banding 1</translation>
    </message>
    <message numerus="yes">
        <source>%ld days old</source>
        <translation>
            <numerusform>%ld hari lalu</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld holdings are sold out, so the list hides them.</source>
        <translation>
            <numerusform>%ld aset investasi sudah terjual habis, jadi daftar menyembunyikannya.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld holdings have no trades yet, so the list hides them.</source>
        <translation>
            <numerusform>%ld aset investasi belum punya transaksi, jadi daftar menyembunyikannya.</numerusform>
        </translation>
    </message>
    <message>
        <source>%ld of %ld months</source>
        <translation>%ld dari %ld bulan</translation>
    </message>
    <message>
        <source>%ld sold out and %ld with no trades yet, so the list hides them.</source>
        <translation>%ld terjual habis dan %ld belum punya transaksi, jadi daftar menyembunyikannya.</translation>
    </message>
    <message>
        <source>1-for-%@ reverse split</source>
        <translation>Penggabungan 1 banding %@</translation>
    </message>
    <message>
        <source>Add a valuation…</source>
        <translation>Tambah penilaian…</translation>
    </message>
    <message>
        <source>Add something you own (shares, a fund, a bond, a deposit, gold, crypto or property), then record the buy or the amount you already hold. Or import a file from your broker.</source>
        <translation>Tambahkan sesuatu yang Anda miliki (saham, reksa dana, obligasi, deposito, emas, kripto, atau properti), lalu catat pembelian atau jumlah yang sudah Anda miliki. Atau impor file dari broker Anda.</translation>
    </message>
    <message>
        <source>All %ld in Transactions</source>
        <translation>Semua %ld di Transaksi</translation>
    </message>
    <message>
        <source>Already held at the start: %@</source>
        <translation>Sudah dimiliki di awal: %@</translation>
    </message>
    <message>
        <source>Already held at the start…</source>
        <translation>Sudah dimiliki di awal…</translation>
    </message>
    <message>
        <source>Already held…</source>
        <translation>Sudah dimiliki…</translation>
    </message>
    <message>
        <source>At cost</source>
        <translation>Harga perolehan</translation>
    </message>
    <message>
        <source>Average of what you paid</source>
        <translation>Rata-rata yang Anda bayar</translation>
    </message>
    <message>
        <source>Bonds &amp; notes</source>
        <translation>Obligasi &amp; surat utang</translation>
    </message>
    <message>
        <source>Bought</source>
        <translation>Dibeli</translation>
    </message>
    <message>
        <source>Bought %@ at %@</source>
        <translation>Membeli %@ pada %@</translation>
    </message>
    <message>
        <source>Cost method</source>
        <translation>Metode harga perolehan</translation>
    </message>
    <message>
        <source>Cost · no price to update</source>
        <translation>Harga perolehan · tidak ada harga untuk diperbarui</translation>
    </message>
    <message>
        <source>Couldn’t delete the trade</source>
        <translation>Tidak dapat menghapus transaksi</translation>
    </message>
    <message>
        <source>Couldn’t remove the name</source>
        <translation>Tidak dapat menghapus nama</translation>
    </message>
    <message>
        <source>Coupon</source>
        <translation>Kupon</translation>
    </message>
    <message>
        <source>Crypto</source>
        <translation>Kripto</translation>
    </message>
    <message>
        <source>Delete this trade?</source>
        <translation>Hapus transaksi ini?</translation>
    </message>
    <message>
        <source>Delete trade</source>
        <translation>Hapus transaksi</translation>
    </message>
    <message>
        <source>Deposit placed</source>
        <translation>Deposito ditempatkan</translation>
    </message>
    <message>
        <source>Dividend</source>
        <translation>Dividen</translation>
    </message>
    <message>
        <source>Dividends, coupons, interest, staking</source>
        <translation>Dividen, kupon, bunga, staking</translation>
    </message>
    <message>
        <source>Edit holding</source>
        <translation>Edit aset investasi</translation>
    </message>
    <message>
        <source>Edit holding…</source>
        <translation>Edit aset investasi…</translation>
    </message>
    <message>
        <source>Edit trade</source>
        <translation>Edit transaksi</translation>
    </message>
    <message>
        <source>Everything is sold</source>
        <translation>Semua sudah terjual</translation>
    </message>
    <message>
        <source>Face value</source>
        <translation>Nilai nominal</translation>
    </message>
    <message>
        <source>From what you sold</source>
        <translation>Dari yang Anda jual</translation>
    </message>
    <message>
        <source>Funds</source>
        <translation>Reksa dana</translation>
    </message>
    <message>
        <source>Gold &amp; metals</source>
        <translation>Emas &amp; logam</translation>
    </message>
    <message>
        <source>Group by</source>
        <translation>Kelompokkan menurut</translation>
    </message>
    <message>
        <source>Import trades…</source>
        <translation>Impor transaksi…</translation>
    </message>
    <message>
        <source>In Transactions</source>
        <translation>Di Transaksi</translation>
    </message>
    <message>
        <source>Income · %@</source>
        <translation>Pendapatan · %@</translation>
    </message>
    <message>
        <source>Interest</source>
        <translation>Bunga</translation>
    </message>
    <message>
        <source>Investment settings…</source>
        <translation>Pengaturan investasi…</translation>
    </message>
    <message>
        <source>Its %ld holdings stay, with nothing in %@. Nothing in the books changes, and you can undo it in Activity.</source>
        <translation>%ld aset investasinya tetap ada, tanpa isi di %@. Tidak ada yang berubah di pembukuan, dan Anda dapat membatalkannya di Aktivitas.</translation>
    </message>
    <message>
        <source>Its entry goes too, and later sales of this holding are posted again with the new cost. You can undo this in Activity.</source>
        <translation>Jurnalnya ikut terhapus, dan penjualan berikutnya dari aset investasi ini diposting ulang dengan harga perolehan baru. Anda dapat membatalkannya di Aktivitas.</translation>
    </message>
    <message>
        <source>Its holding stays, with nothing in %@. Nothing in the books changes, and you can undo it in Activity.</source>
        <translation>Aset investasinya tetap ada, tanpa isi di %@. Tidak ada yang berubah di pembukuan, dan Anda dapat membatalkannya di Aktivitas.</translation>
    </message>
    <message>
        <source>Last price</source>
        <translation>Harga terakhir</translation>
    </message>
    <message numerus="yes">
        <source>List · %ld holdings</source>
        <translation>
            <numerusform>Daftar · %ld aset investasi</numerusform>
        </translation>
    </message>
    <message>
        <source>List · 1 holding</source>
        <translation>Daftar · 1 aset investasi</translation>
    </message>
    <message>
        <source>Market value</source>
        <translation>Nilai pasar</translation>
    </message>
    <message>
        <source>Market value · revalued at each month end</source>
        <translation>Nilai pasar · dinilai ulang setiap akhir bulan</translation>
    </message>
    <message>
        <source>Market value · revalued at each month end, price and rate</source>
        <translation>Nilai pasar · dinilai ulang setiap akhir bulan, harga dan kurs</translation>
    </message>
    <message>
        <source>Matures</source>
        <translation>Jatuh tempo</translation>
    </message>
    <message>
        <source>Matures %@</source>
        <translation>Jatuh tempo %@</translation>
    </message>
    <message>
        <source>New holding here…</source>
        <translation>Aset investasi baru di sini…</translation>
    </message>
    <message>
        <source>New holding…</source>
        <translation>Aset investasi baru…</translation>
    </message>
    <message>
        <source>Next coupon</source>
        <translation>Kupon berikutnya</translation>
    </message>
    <message>
        <source>No investments yet</source>
        <translation>Belum ada investasi</translation>
    </message>
    <message>
        <source>No trades yet</source>
        <translation>Belum ada transaksi</translation>
    </message>
    <message>
        <source>No trades yet, so it isn’t in any total</source>
        <translation>Belum ada transaksi, jadi tidak masuk total mana pun</translation>
    </message>
    <message>
        <source>Only %@</source>
        <translation>Hanya %@</translation>
    </message>
    <message>
        <source>Open entry %@</source>
        <translation>Buka jurnal %@</translation>
    </message>
    <message>
        <source>Other income</source>
        <translation>Pendapatan lain-lain</translation>
    </message>
    <message numerus="yes">
        <source>Price %ld days old</source>
        <translation>
            <numerusform>Harga %ld hari lalu</numerusform>
        </translation>
    </message>
    <message>
        <source>Principal</source>
        <translation>Pokok</translation>
    </message>
    <message>
        <source>Real estate</source>
        <translation>Properti</translation>
    </message>
    <message>
        <source>Realized gain</source>
        <translation>Laba terealisasi</translation>
    </message>
    <message>
        <source>Realized loss</source>
        <translation>Rugi terealisasi</translation>
    </message>
    <message>
        <source>Record a split…</source>
        <translation>Catat pemecahan…</translation>
    </message>
    <message>
        <source>Record buy</source>
        <translation>Catat pembelian</translation>
    </message>
    <message>
        <source>Record the buy, or the amount you already held when you started the books.</source>
        <translation>Catat pembelian, atau jumlah yang sudah Anda miliki saat memulai pembukuan.</translation>
    </message>
    <message>
        <source>Remove name</source>
        <translation>Hapus nama</translation>
    </message>
    <message>
        <source>Remove name…</source>
        <translation>Hapus nama…</translation>
    </message>
    <message>
        <source>Rename…</source>
        <translation>Ganti nama…</translation>
    </message>
    <message>
        <source>Rent</source>
        <translation>Sewa</translation>
    </message>
    <message>
        <source>Show every holding</source>
        <translation>Tampilkan semua aset investasi</translation>
    </message>
    <message>
        <source>Show sold</source>
        <translation>Tampilkan yang terjual</translation>
    </message>
    <message>
        <source>Sold</source>
        <translation>Terjual</translation>
    </message>
    <message>
        <source>Sold out on %@. It stays here for its history while Show sold is on; Archive hides it for good.</source>
        <translation>Terjual habis pada %@. Tetap di sini untuk riwayatnya selama Tampilkan yang terjual aktif; Arsipkan menyembunyikannya seterusnya.</translation>
    </message>
    <message>
        <source>Sold out. It stays here for its history while Show sold is on; Archive hides it for good.</source>
        <translation>Terjual habis. Tetap di sini untuk riwayatnya selama Tampilkan yang terjual aktif; Arsipkan menyembunyikannya seterusnya.</translation>
    </message>
    <message>
        <source>Sold-out holdings and holdings with no trades yet</source>
        <translation>Aset investasi yang terjual habis dan yang belum punya transaksi</translation>
    </message>
    <message>
        <source>Staking reward</source>
        <translation>Imbalan staking</translation>
    </message>
    <message>
        <source>Stocks &amp; ETFs</source>
        <translation>Saham &amp; ETF</translation>
    </message>
    <message>
        <source>Term deposits</source>
        <translation>Deposito berjangka</translation>
    </message>
    <message>
        <source>The gap between the lines is your gain.</source>
        <translation>Jarak antara kedua garis adalah laba/rugi Anda.</translation>
    </message>
    <message numerus="yes">
        <source>The price is %ld days old (%@). Month end revalues %@ with it, so update it first.</source>
        <translation>
            <numerusform>Harga sudah %ld hari (%@). Akhir bulan menilai ulang %@ dengan harga ini, jadi perbarui dulu.</numerusform>
        </translation>
    </message>
    <message>
        <source>Their gains and income for %@ stay in the totals above.</source>
        <translation>Laba/rugi dan pendapatannya untuk %@ tetap ada di total di atas.</translation>
    </message>
    <message>
        <source>There is no price yet. Month end revalues %@ with its price, so add one first.</source>
        <translation>Belum ada harga. Akhir bulan menilai ulang %@ dengan harganya, jadi tambahkan dulu.</translation>
    </message>
    <message>
        <source>Update price…</source>
        <translation>Perbarui harga…</translation>
    </message>
    <message>
        <source>Value vs cost</source>
        <translation>Nilai vs harga perolehan</translation>
    </message>
    <message>
        <source>Valued at</source>
        <translation>Dinilai pada</translation>
    </message>
    <message>
        <source>Valued at cost, so there is no price to keep up to date. A valuation you type is shown here for information only; the books keep cost until it is sold.</source>
        <translation>Dinilai pada harga perolehan, jadi tidak ada harga yang perlu diperbarui. Penilaian yang Anda ketik hanya ditampilkan di sini sebagai informasi; pembukuan tetap memakai harga perolehan sampai dijual.</translation>
    </message>
    <message>
        <source>Valued at cost: the books keep %@ until it is sold or matures. The price is shown for information and changes nothing, so it never warns when old.</source>
        <translation>Dinilai pada harga perolehan: pembukuan menyimpan %@ sampai dijual atau jatuh tempo. Harga hanya informasi dan tidak mengubah apa pun, jadi tidak pernah memberi peringatan saat sudah lama.</translation>
    </message>
    <message>
        <source>What you paid · no market price</source>
        <translation>Yang Anda bayar · tanpa harga pasar</translation>
    </message>
    <message>
        <source>What you paid, with fees</source>
        <translation>Yang Anda bayar, termasuk biaya</translation>
    </message>
    <message>
        <source>Where held</source>
        <translation>Tempat disimpan</translation>
    </message>
    <message>
        <source>Your groups</source>
        <translation>Grup Anda</translation>
    </message>
    <message>
        <source>amount</source>
        <translation>jumlah</translation>
    </message>
    <message>
        <source>coins</source>
        <translation>koin</translation>
    </message>
    <message>
        <source>face value</source>
        <translation>nilai nominal</translation>
    </message>
    <message>
        <source>for information</source>
        <translation>sebagai informasi</translation>
    </message>
    <message>
        <source>gain %@</source>
        <translation>laba %@</translation>
    </message>
    <message>
        <source>interest so far</source>
        <translation>bunga sejauh ini</translation>
    </message>
    <message>
        <source>loss %@</source>
        <translation>rugi %@</translation>
    </message>
    <message>
        <source>matures %@</source>
        <translation>jatuh tempo %@</translation>
    </message>
    <message>
        <source>no price</source>
        <translation>tanpa harga</translation>
    </message>
    <message>
        <source>no trades yet</source>
        <translation>belum ada transaksi</translation>
    </message>
    <message>
        <source>not booked</source>
        <translation>tidak dibukukan</translation>
    </message>
    <message>
        <source>on %@ cost</source>
        <translation>dari harga perolehan %@</translation>
    </message>
    <message>
        <source>oz</source>
        <translation>oz</translation>
    </message>
    <message>
        <source>paid %@</source>
        <translation>dibayar %@</translation>
    </message>
    <message>
        <source>paid at maturity</source>
        <translation>dibayar saat jatuh tempo</translation>
    </message>
    <message>
        <source>prices as of %@</source>
        <translation>harga per %@</translation>
    </message>
    <message>
        <source>property</source>
        <translation>properti</translation>
    </message>
    <message>
        <source>realized</source>
        <translation>terealisasi</translation>
    </message>
    <message>
        <source>shares</source>
        <translation>lembar</translation>
    </message>
    <message>
        <source>sold out %@</source>
        <translation>terjual habis %@</translation>
    </message>
    <message>
        <source>units</source>
        <translation>unit</translation>
    </message>
    <message>
        <source>what you paid</source>
        <translation>yang dibayar</translation>
    </message>
    <message>
        <source>coin</source>
        <translation>koin</translation>
    </message>
    <message>
        <source>share</source>
        <translation>lembar</translation>
    </message>
    <message>
        <source>%@ held</source>
        <translation>%@ dimiliki</translation>
    </message>
    <message>
        <source>%@ held on %@</source>
        <translation>%@ dimiliki pada %@</translation>
    </message>
    <message>
        <source>%@ · from Settings › Currencies</source>
        <translation>%@ · dari Pengaturan › Mata uang</translation>
    </message>
    <message>
        <source>+ New holding…</source>
        <translation>+ Aset investasi baru…</translation>
    </message>
    <message>
        <source>2 for a 2-for-1 split; 0.1 for a 1-for-10 reverse split</source>
        <translation>2 untuk pemecahan 2 banding 1; 0,1 untuk penggabungan 1 banding 10</translation>
    </message>
    <message>
        <source>A split changes how many units you hold, not what they cost. No entry is posted.</source>
        <translation>Pemecahan mengubah jumlah unit yang Anda miliki, bukan harga perolehannya. Tidak ada jurnal yang diposting.</translation>
    </message>
    <message>
        <source>Add what you held</source>
        <translation>Tambahkan yang dimiliki</translation>
    </message>
    <message>
        <source>After: %@</source>
        <translation>Sesudahnya: %@</translation>
    </message>
    <message>
        <source>After: %@ · average %@</source>
        <translation>Sesudahnya: %@ · rata-rata %@</translation>
    </message>
    <message>
        <source>After: %@ · average stays %@</source>
        <translation>Sesudahnya: %@ · rata-rata tetap %@</translation>
    </message>
    <message>
        <source>Already held at the start</source>
        <translation>Sudah dimiliki di awal</translation>
    </message>
    <message>
        <source>Bought more %@</source>
        <translation>Membeli %@ lagi</translation>
    </message>
    <message>
        <source>Choose holding</source>
        <translation>Pilih aset investasi</translation>
    </message>
    <message>
        <source>Cost of %@ · %@, %@ each</source>
        <translation>Harga perolehan %@ · %@, masing-masing %@</translation>
    </message>
    <message>
        <source>Cost of what you sell</source>
        <translation>Harga perolehan yang Anda jual</translation>
    </message>
    <message>
        <source>Couldn’t record the sale</source>
        <translation>Tidak dapat mencatat penjualan</translation>
    </message>
    <message>
        <source>Dr %@ · Cr opening balance equity</source>
        <translation>Debit %@ · Kredit ekuitas saldo awal</translation>
    </message>
    <message>
        <source>Fees</source>
        <translation>Biaya</translation>
    </message>
    <message>
        <source>Fees, added to the cost</source>
        <translation>Biaya, ditambahkan ke harga perolehan</translation>
    </message>
    <message>
        <source>Fix the quantity</source>
        <translation>Perbaiki jumlahnya</translation>
    </message>
    <message>
        <source>Fix the quantity to record the sale</source>
        <translation>Perbaiki jumlahnya untuk mencatat penjualan</translation>
    </message>
    <message>
        <source>Gross amount</source>
        <translation>Jumlah kotor</translation>
    </message>
    <message>
        <source>In %@ at %@</source>
        <translation>Dalam %@ pada %@</translation>
    </message>
    <message>
        <source>In the books at</source>
        <translation>Di pembukuan sebesar</translation>
    </message>
    <message>
        <source>More than the %@ held</source>
        <translation>Lebih dari %@ yang dimiliki</translation>
    </message>
    <message>
        <source>New units per old one</source>
        <translation>Unit baru per unit lama</translation>
    </message>
    <message>
        <source>No entry: units change, cost stays</source>
        <translation>Tanpa jurnal: unit berubah, harga perolehan tetap</translation>
    </message>
    <message>
        <source>No rate for this date</source>
        <translation>Tidak ada kurs untuk tanggal ini</translation>
    </message>
    <message>
        <source>Optional. Valued at market, it goes in at this value; the difference from what you paid is opening equity, not a gain this year.</source>
        <translation>Opsional. Dinilai pada pasar, dicatat dengan nilai ini; selisih dengan yang Anda bayar menjadi ekuitas awal, bukan laba/rugi tahun ini.</translation>
    </message>
    <message>
        <source>Other investments</source>
        <translation>Investasi lain</translation>
    </message>
    <message>
        <source>Paid (% of face)</source>
        <translation>Dibayar (% dari nominal)</translation>
    </message>
    <message>
        <source>Paid into the bank</source>
        <translation>Dibayar ke bank</translation>
    </message>
    <message>
        <source>Paid per %@</source>
        <translation>Dibayar per %@</translation>
    </message>
    <message>
        <source>Placed</source>
        <translation>Ditempatkan</translation>
    </message>
    <message>
        <source>Price (% of face)</source>
        <translation>Harga (% dari nominal)</translation>
    </message>
    <message>
        <source>Price per %@</source>
        <translation>Harga per %@</translation>
    </message>
    <message>
        <source>Proceeds · %@ × %@</source>
        <translation>Hasil · %@ × %@</translation>
    </message>
    <message>
        <source>Record a split</source>
        <translation>Catat pemecahan</translation>
    </message>
    <message>
        <source>Record sale</source>
        <translation>Catat penjualan</translation>
    </message>
    <message>
        <source>Record the missing buy…</source>
        <translation>Catat pembelian yang hilang…</translation>
    </message>
    <message>
        <source>Reinvested</source>
        <translation>Diinvestasikan kembali</translation>
    </message>
    <message>
        <source>Sell all %@</source>
        <translation>Jual semua %@</translation>
    </message>
    <message>
        <source>Units added</source>
        <translation>Unit ditambahkan</translation>
    </message>
    <message>
        <source>Units held</source>
        <translation>Unit dimiliki</translation>
    </message>
    <message>
        <source>What they cost stays the same; the average cost per unit changes.</source>
        <translation>Harga perolehannya tetap sama; harga perolehan rata-rata per unit berubah.</translation>
    </message>
    <message>
        <source>What you owned before these books began. It goes in against opening balance equity: no cash moves and no gain shows in your first month.</source>
        <translation>Yang Anda miliki sebelum pembukuan ini dimulai. Dicatat terhadap ekuitas saldo awal: tidak ada kas yang bergerak dan tidak ada laba/rugi di bulan pertama.</translation>
    </message>
    <message>
        <source>Worth on that date (%@)</source>
        <translation>Nilai pada tanggal itu (%@)</translation>
    </message>
    <message>
        <source>You can sell at most %@ on %@. If your broker shows more, a buy is missing: record it first, then the sale.</source>
        <translation>Anda dapat menjual paling banyak %@ pada %@. Jika broker Anda menunjukkan lebih, ada pembelian yang hilang: catat dulu, lalu penjualannya.</translation>
    </message>
    <message>
        <source>You pay</source>
        <translation>Anda membayar</translation>
    </message>
    <message>
        <source>average %@</source>
        <translation>rata-rata %@</translation>
    </message>
    <message>
        <source>average of what you paid</source>
        <translation>rata-rata yang Anda bayar</translation>
    </message>
    <message>
        <source>last price %@ on %@</source>
        <translation>harga terakhir %@ pada %@</translation>
    </message>
    <message>
        <source>less %@ fees</source>
        <translation>dikurangi biaya %@</translation>
    </message>
    <message>
        <source>oldest first</source>
        <translation>terlama dahulu</translation>
    </message>
    <message>
        <source>priced in %@</source>
        <translation>dihargai dalam %@</translation>
    </message>
    <message>
        <source>typed for this trade</source>
        <translation>diketik untuk transaksi ini</translation>
    </message>
    <message>
        <source>% a year</source>
        <translation>% per tahun</translation>
    </message>
    <message>
        <source>%@ use cost by default, set in Investment settings. Cost stays at what you paid until it’s sold.</source>
        <translation>%@ memakai harga perolehan secara bawaan, diatur di Pengaturan investasi. Harga perolehan tetap sebesar yang Anda bayar sampai dijual.</translation>
    </message>
    <message>
        <source>%@ use market value by default, set in Investment settings. Market value is revalued at each month end.</source>
        <translation>%@ memakai nilai pasar secara bawaan, diatur di Pengaturan investasi. Nilai pasar dinilai ulang setiap akhir bulan.</translation>
    </message>
    <message>
        <source>A broker, exchange, bank, wallet or safe box</source>
        <translation>Broker, bursa, bank, dompet, atau brankas</translation>
    </message>
    <message>
        <source>Add holding</source>
        <translation>Tambah aset investasi</translation>
    </message>
    <message>
        <source>At maturity</source>
        <translation>Saat jatuh tempo</translation>
    </message>
    <message>
        <source>Couldn’t save the holding</source>
        <translation>Tidak dapat menyimpan aset investasi</translation>
    </message>
    <message>
        <source>Edit holding · %@</source>
        <translation>Edit aset investasi · %@</translation>
    </message>
    <message>
        <source>Every digit is kept: 7.125 stays 7.125.</source>
        <translation>Setiap digit disimpan: 7,125 tetap 7,125.</translation>
    </message>
    <message>
        <source>Fixed once it has trades.</source>
        <translation>Tetap setelah ada transaksi.</translation>
    </message>
    <message>
        <source>Group (optional)</source>
        <translation>Grup (opsional)</translation>
    </message>
    <message numerus="yes">
        <source>Locked: it has %ld trades</source>
        <translation>
            <numerusform>Terkunci: ada %ld transaksi</numerusform>
        </translation>
    </message>
    <message>
        <source>Locked: it has 1 trade</source>
        <translation>Terkunci: ada 1 transaksi</translation>
    </message>
    <message>
        <source>Made for you the first time, under 1600 Investments.</source>
        <translation>Dibuat untuk Anda pertama kali, di bawah 1600 Investasi.</translation>
    </message>
    <message>
        <source>Pays</source>
        <translation>Dibayar</translation>
    </message>
    <message>
        <source>Something you own that has a price or a value. Then record the buy, or the amount you already held.</source>
        <translation>Sesuatu yang Anda miliki dan punya harga atau nilai. Lalu catat pembelian, atau jumlah yang sudah dimiliki.</translation>
    </message>
    <message>
        <source>Twice a year</source>
        <translation>Dua kali setahun</translation>
    </message>
    <message>
        <source>e.g. Apple</source>
        <translation>mis. Apple</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>Beli</translation>
    </message>
    <message>
        <source>Sell</source>
        <translation>Jual</translation>
    </message>
    <message>
        <source>%ld of %ld changed</source>
        <translation>%ld dari %ld diubah</translation>
    </message>
    <message>
        <source>Ask your agent: “Update my investment prices for today.” It looks them up with its own web tools and fills them in for you to check.</source>
        <translation>Minta agen Anda: “Perbarui harga investasi saya untuk hari ini.” Agen mencarinya dengan alat web miliknya dan mengisinya untuk Anda periksa.</translation>
    </message>
    <message>
        <source>Couldn’t save the prices</source>
        <translation>Tidak dapat menyimpan harga</translation>
    </message>
    <message>
        <source>It is valued at cost, so this price is shown for information and changes nothing in the books.</source>
        <translation>Dinilai pada harga perolehan, jadi harga ini hanya informasi dan tidak mengubah apa pun di pembukuan.</translation>
    </message>
    <message>
        <source>Month end revalues holdings at market with these prices.</source>
        <translation>Akhir bulan menilai ulang aset investasi pada pasar dengan harga ini.</translation>
    </message>
    <message>
        <source>New price</source>
        <translation>Harga baru</translation>
    </message>
    <message>
        <source>Not listed: 1 holding valued at cost (%@).</source>
        <translation>Tidak dicantumkan: 1 aset investasi dinilai pada harga perolehan (%@).</translation>
    </message>
    <message>
        <source>Prices dated</source>
        <translation>Harga bertanggal</translation>
    </message>
    <message numerus="yes">
        <source>Save %ld prices</source>
        <translation>
            <numerusform>Simpan %ld harga</numerusform>
        </translation>
    </message>
    <message>
        <source>Save 1 price</source>
        <translation>Simpan 1 harga</translation>
    </message>
    <message>
        <source>Save prices</source>
        <translation>Simpan harga</translation>
    </message>
    <message>
        <source>Their price changes nothing in the books; set one from the holding’s panel if you want to see it.</source>
        <translation>Harganya tidak mengubah apa pun di pembukuan; atur dari panel aset investasi jika ingin melihatnya.</translation>
    </message>
    <message>
        <source>Today’s price for each holding valued at market. Kelvo never fetches prices: you type them, or your agent looks them up.</source>
        <translation>Harga hari ini untuk setiap aset investasi yang dinilai pada pasar. Kelvo tidak pernah mengambil harga: Anda mengetiknya, atau agen Anda mencarinya.</translation>
    </message>
    <message>
        <source>Update price · %@</source>
        <translation>Perbarui harga · %@</translation>
    </message>
    <message>
        <source>%@ bought at %@</source>
        <translation>%@ dibeli pada %@</translation>
    </message>
    <message>
        <source>1600 Investments · one account per type you use</source>
        <translation>1600 Investasi · satu akun per jenis yang Anda pakai</translation>
    </message>
    <message>
        <source>4800 Investment income · dividends, coupons, interest, staking, rent</source>
        <translation>4800 Pendapatan investasi · dividen, kupon, bunga, staking, sewa</translation>
    </message>
    <message>
        <source>7100 Realized gains and losses · 7200 Unrealized gains and losses</source>
        <translation>7100 Laba/rugi terealisasi · 7200 Laba/rugi belum terealisasi</translation>
    </message>
    <message>
        <source>Accounts it uses</source>
        <translation>Akun yang dipakai</translation>
    </message>
    <message>
        <source>Always cost · no price</source>
        <translation>Selalu harga perolehan · tanpa harga</translation>
    </message>
    <message>
        <source>Average · cost %@ each</source>
        <translation>Rata-rata · harga perolehan %@ per unit</translation>
    </message>
    <message>
        <source>Average: every unit cost the average of what you paid. Oldest first: a sale uses the earliest purchases first (FIFO).</source>
        <translation>Rata-rata: harga perolehan setiap unit adalah rata-rata dari yang Anda bayar. Terlama dahulu: penjualan memakai pembelian paling awal lebih dulu (FIFO).</translation>
    </message>
    <message>
        <source>Example: %@, %@; sell %@</source>
        <translation>Contoh: %@, %@; jual %@</translation>
    </message>
    <message>
        <source>How holdings are valued in your books. Changes apply from the next revaluation; closed months stay as they were.</source>
        <translation>Cara aset investasi dinilai di pembukuan Anda. Perubahan berlaku sejak penilaian ulang berikutnya; bulan yang ditutup tetap seperti semula.</translation>
    </message>
    <message>
        <source>Market value: revalued at each month end, unrealized gains in 7200. Cost: kept at what you paid until sold; its price is shown for information and never warns when old. A holding can override its type.</source>
        <translation>Nilai pasar: dinilai ulang setiap akhir bulan, laba/rugi belum terealisasi di 7200. Harga perolehan: tetap sebesar yang Anda bayar sampai dijual; harganya hanya informasi dan tidak pernah memberi peringatan saat lama. Aset investasi dapat menimpa pilihan jenisnya.</translation>
    </message>
    <message>
        <source>then</source>
        <translation>lalu</translation>
    </message>
    <message>
        <source>New holding here</source>
        <translation>Aset investasi baru di sini</translation>
    </message>
    <message>
        <source>Rename and merge</source>
        <translation>Ganti nama dan gabungkan</translation>
    </message>
    <message>
        <source>Rename “%@”</source>
        <translation>Ganti nama “%@”</translation>
    </message>
    <message>
        <source>Rename “%@”…</source>
        <translation>Ganti nama “%@”…</translation>
    </message>
    <message numerus="yes">
        <source>Renames it on all %ld holdings. You can undo it in Activity.</source>
        <translation>
            <numerusform>Mengganti namanya pada semua %ld aset investasi. Anda dapat membatalkannya di Aktivitas.</numerusform>
        </translation>
    </message>
    <message>
        <source>Renames it on its holding. You can undo it in Activity.</source>
        <translation>Mengganti namanya pada aset investasinya. Anda dapat membatalkannya di Aktivitas.</translation>
    </message>
    <message>
        <source>“%@” is already used by 1 holding: the two become one.</source>
        <translation>“%@” sudah dipakai 1 aset investasi: keduanya menjadi satu.</translation>
    </message>
    <message>
        <source>Add “%@”</source>
        <translation>Tambah “%@”</translation>
    </message>
    <message>
        <source>Find or add where it’s held</source>
        <translation>Cari atau tambahkan tempat disimpan</translation>
    </message>
    <message>
        <source>Holdings held at the same place group together on Investments.</source>
        <translation>Aset investasi di tempat yang sama dikelompokkan bersama di Investasi.</translation>
    </message>
    <message>
        <source>No groups yet. Type a name, e.g. Company treasury.</source>
        <translation>Belum ada grup. Ketik nama, mis. Kas perusahaan.</translation>
    </message>
    <message>
        <source>Nothing yet. Type a broker, bank or wallet to add it.</source>
        <translation>Belum ada. Ketik broker, bank, atau dompet untuk menambahkannya.</translation>
    </message>
    <message>
        <source>+ Cash</source>
        <translation>+ Kas</translation>
    </message>
    <message>
        <source>+ Investments at market</source>
        <translation>+ Investasi pada nilai pasar</translation>
    </message>
    <message>
        <source>A buyer’s offer, your last funding round, or any figure you trust.</source>
        <translation>Tawaran pembeli, putaran pendanaan terakhir Anda, atau angka apa pun yang Anda percayai.</translation>
    </message>
    <message>
        <source>Add cash and take off what the company owes (what an owner would get)</source>
        <translation>Tambahkan kas dan kurangi utang perusahaan (yang akan didapat pemilik)</translation>
    </message>
    <message>
        <source>Add investments at market value (those at cost count at what you paid)</source>
        <translation>Tambahkan investasi pada nilai pasar (yang dinilai pada harga perolehan dihitung sebesar yang Anda bayar)</translation>
    </message>
    <message>
        <source>Based on</source>
        <translation>Berdasarkan</translation>
    </message>
    <message>
        <source>Only shown to you. It doesn’t change your books, reports or tax.</source>
        <translation>Hanya ditampilkan kepada Anda. Tidak mengubah pembukuan, laporan, atau pajak Anda.</translation>
    </message>
    <message>
        <source>Remove formula</source>
        <translation>Hapus rumus</translation>
    </message>
    <message>
        <source>SaaS often 3–8× ARR; services 1–2× revenue.</source>
        <translation>SaaS sering 3–8× pendapatan berulang tahunan; jasa 1–2× pendapatan.</translation>
    </message>
    <message>
        <source>Times</source>
        <translation>Kali</translation>
    </message>
    <message>
        <source>What the business is worth by your own rule: the way a buyer, an investor or you would count it. Shown on Overview.</source>
        <translation>Nilai bisnis menurut aturan Anda sendiri: seperti pembeli, investor, atau Anda menghitungnya. Ditampilkan di Ikhtisar.</translation>
    </message>
    <message>
        <source>e.g. a buyer’s offer or your last round</source>
        <translation>mis. tawaran pembeli atau putaran terakhir Anda</translation>
    </message>
    <message>
        <source>− What the company owes</source>
        <translation>− Utang perusahaan</translation>
    </message>
    <message>
        <source>A fixed amount</source>
        <translation>Jumlah tetap</translation>
    </message>
    <message>
        <source>ARR (MRR × 12)</source>
        <translation>Pendapatan berulang tahunan (bulanan × 12)</translation>
    </message>
    <message>
        <source>Profit, last 12 months</source>
        <translation>Laba, 12 bulan terakhir</translation>
    </message>
    <message>
        <source>Revenue, last 12 months</source>
        <translation>Pendapatan, 12 bulan terakhir</translation>
    </message>
    <message>
        <source>%@ next</source>
        <translation>berikutnya %@</translation>
    </message>
    <message>
        <source>A brand of %@. Only what you fill in here prints; the tax ID can come from Business.</source>
        <translation>Merek dari %@. Hanya yang Anda isi di sini yang dicetak; NPWP bisa diambil dari Bisnis.</translation>
    </message>
    <message>
        <source>Add brand</source>
        <translation>Tambah merek</translation>
    </message>
    <message>
        <source>Add details for another currency</source>
        <translation>Tambah detail untuk mata uang lain</translation>
    </message>
    <message>
        <source>Any shape, printed on this brand’s invoices. Brands have no app icon: the sidebar always shows your workspace.</source>
        <translation>Bentuk apa saja, dicetak di faktur merek ini. Merek tidak punya ikon aplikasi: bilah samping selalu menampilkan ruang kerja Anda.</translation>
    </message>
    <message>
        <source>Brand colour · accents and the Bold band</source>
        <translation>Warna merek · aksen dan pita desain Tegas</translation>
    </message>
    <message>
        <source>Couldn’t delete the brand</source>
        <translation>Merek tidak dapat dihapus</translation>
    </message>
    <message>
        <source>Couldn’t save the brand</source>
        <translation>Merek tidak dapat disimpan</translation>
    </message>
    <message>
        <source>Delete brand</source>
        <translation>Hapus merek</translation>
    </message>
    <message>
        <source>Delete brand…</source>
        <translation>Hapus merek…</translation>
    </message>
    <message>
        <source>Deleting a brand moves its invoices to %@. Their numbers stay.</source>
        <translation>Menghapus merek memindahkan fakturnya ke %@. Nomornya tetap.</translation>
    </message>
    <message>
        <source>Design, layout and titles</source>
        <translation>Desain, tata letak, dan judul</translation>
    </message>
    <message>
        <source>Each brand numbers its own invoices, so DPS-0012 and FIT-0004 never clash.</source>
        <translation>Setiap merek memberi nomor fakturnya sendiri, jadi DPS-0012 dan FIT-0004 tidak pernah bentrok.</translation>
    </message>
    <message>
        <source>Each brand numbers its own invoices.</source>
        <translation>Setiap merek memberi nomor fakturnya sendiri.</translation>
    </message>
    <message>
        <source>Edit in Business</source>
        <translation>Ubah di Bisnis</translation>
    </message>
    <message>
        <source>Exactly what prints at the top of this brand’s invoices. To name the company behind it, add that to the footer note.</source>
        <translation>Persis yang dicetak di bagian atas faktur merek ini. Untuk menyebut perusahaan di baliknya, tambahkan di catatan kaki.</translation>
    </message>
    <message>
        <source>For a separate account</source>
        <translation>Untuk rekening terpisah</translation>
    </message>
    <message>
        <source>Invoices show the brand’s own name, logo and contact details. Each brand chooses whether the company’s tax ID prints too.</source>
        <translation>Faktur menampilkan nama, logo, dan kontak merek itu sendiri. Setiap merek memilih apakah NPWP perusahaan ikut dicetak.</translation>
    </message>
    <message>
        <source>It has no invoices yet.</source>
        <translation>Belum ada faktur.</translation>
    </message>
    <message numerus="yes">
        <source>Its %ld invoices move to %@ and keep their numbers. You can undo this in Activity.</source>
        <translation>
            <numerusform>%ld fakturnya pindah ke %@ dan tetap memakai nomornya. Anda bisa membatalkannya di Aktivitas.</numerusform>
        </translation>
    </message>
    <message>
        <source>Its invoice moves to %@ and keeps its number. You can undo this in Activity.</source>
        <translation>Fakturnya pindah ke %@ dan tetap memakai nomornya. Anda bisa membatalkannya di Aktivitas.</translation>
    </message>
    <message>
        <source>Its own bank details</source>
        <translation>Detail bank sendiri</translation>
    </message>
    <message>
        <source>Main · from Business</source>
        <translation>Utama · dari Bisnis</translation>
    </message>
    <message>
        <source>New brand</source>
        <translation>Merek baru</translation>
    </message>
    <message>
        <source>New invoices take the customer’s last brand, otherwise %@, your main brand.</source>
        <translation>Faktur baru memakai merek terakhir pelanggan, atau %@, merek utama Anda.</translation>
    </message>
    <message>
        <source>Next invoice: %@</source>
        <translation>Faktur berikutnya: %@</translation>
    </message>
    <message>
        <source>No bank details yet</source>
        <translation>Belum ada detail bank</translation>
    </message>
    <message>
        <source>Off leaves them off this brand’s invoices. Most countries expect them on invoices that charge tax.</source>
        <translation>Jika mati, nomor itu tidak dicetak di faktur merek ini. Kebanyakan negara mewajibkannya di faktur yang mengenakan pajak.</translation>
    </message>
    <message>
        <source>One company, several brands</source>
        <translation>Satu perusahaan, beberapa merek</translation>
    </message>
    <message>
        <source>Optional, e.g. the shop or studio</source>
        <translation>Opsional, mis. toko atau studio</translation>
    </message>
    <message>
        <source>Pick the brand on each invoice. Quotes, credit notes and repeating invoices keep the brand of what they come from.</source>
        <translation>Pilih merek di setiap faktur. Penawaran, nota kredit, dan faktur berulang tetap memakai merek asalnya.</translation>
    </message>
    <message>
        <source>Printed on this brand’s invoices, beside the customer or in the footer. Only what you fill in prints; nothing is taken from Business.</source>
        <translation>Dicetak di faktur merek ini, di samping pelanggan atau di bagian kaki. Hanya yang Anda isi yang dicetak; tidak ada yang diambil dari Bisnis.</translation>
    </message>
    <message>
        <source>Products or services you sell under their own name. Each brand has its own logo, invoice design, numbers and bank details; the company behind them stays the same.</source>
        <translation>Produk atau layanan yang Anda jual dengan nama sendiri. Setiap merek punya logo, desain faktur, penomoran, dan detail bank sendiri; perusahaan di baliknya tetap sama.</translation>
    </message>
    <message>
        <source>Same as %@</source>
        <translation>Sama dengan %@</translation>
    </message>
    <message>
        <source>Save first, then design</source>
        <translation>Simpan dulu, lalu desain</translation>
    </message>
    <message>
        <source>Show the company’s tax ID and registration number</source>
        <translation>Tampilkan NPWP dan nomor registrasi perusahaan</translation>
    </message>
    <message>
        <source>The invoice list can be filtered by brand. For a separate profit and loss, keep a brand in its own workspace.</source>
        <translation>Daftar faktur bisa disaring per merek. Untuk laporan laba rugi terpisah, simpan merek di ruang kerjanya sendiri.</translation>
    </message>
    <message>
        <source>e.g. FIT-</source>
        <translation>mis. FIT-</translation>
    </message>
    <message>
        <source>e.g. fitstudio.example</source>
        <translation>mis. fitstudio.example</translation>
    </message>
    <message>
        <source>e.g. hello@fitstudio.example</source>
        <translation>mis. hello@fitstudio.example</translation>
    </message>
    <message>
        <source>e.g. Fit Studio</source>
        <translation>mis. Fit Studio</translation>
    </message>
    <message>
        <source>same bank as %@</source>
        <translation>bank sama dengan %@</translation>
    </message>
    <message>
        <source>%@ is in a closed period.</source>
        <translation>%@ berada dalam periode yang sudah ditutup.</translation>
    </message>
    <message>
        <source>%@ is in a closed period. Pick a later date, or reopen the books.</source>
        <translation>%@ berada dalam periode yang sudah ditutup. Pilih tanggal yang lebih akhir, atau buka kembali pembukuannya.</translation>
    </message>
    <message>
        <source>%@ · skipped</source>
        <translation>%@ · dilewati</translation>
    </message>
    <message numerus="yes">
        <source>%ld columns</source>
        <translation>
            <numerusform>%ld kolom</numerusform>
        </translation>
    </message>
    <message>
        <source>A CSV from your broker or exchange. Tell Kelvo what each column means once; it remembers for files that look the same.</source>
        <translation>CSV dari broker atau bursa Anda. Beri tahu Kelvo sekali arti setiap kolom; Kelvo mengingatnya untuk file dengan susunan yang sama.</translation>
    </message>
    <message>
        <source>A row already in the books (same holding, date, kind and quantity) is skipped. A row that would sell more than was held waits for you: add the missing buy first, then import again.</source>
        <translation>Baris yang sudah ada di pembukuan (aset investasi, tanggal, jenis, dan jumlah yang sama) dilewati. Baris yang menjual lebih dari yang dimiliki menunggu Anda: catat dulu pembelian yang hilang, lalu impor lagi.</translation>
    </message>
    <message>
        <source>Already in the books</source>
        <translation>Sudah ada di pembukuan</translation>
    </message>
    <message>
        <source>Buy %@ at %@</source>
        <translation>Beli %@ di %@</translation>
    </message>
    <message>
        <source>Choose the trades or activity file (CSV or Excel) downloaded from your broker or exchange</source>
        <translation>Pilih file transaksi atau aktivitas (CSV atau Excel) yang diunduh dari broker atau bursa Anda</translation>
    </message>
    <message>
        <source>Couldn’t import the trades</source>
        <translation>Tidak dapat mengimpor transaksi</translation>
    </message>
    <message>
        <source>Each row becomes a trade with its own entry, in date order. Nothing is posted until you import; undo it all from Activity.</source>
        <translation>Setiap baris menjadi transaksi dengan jurnalnya sendiri, urut tanggal. Tidak ada yang diposting sebelum Anda mengimpor; batalkan semuanya dari Aktivitas.</translation>
    </message>
    <message>
        <source>First row</source>
        <translation>Baris pertama</translation>
    </message>
    <message numerus="yes">
        <source>Import %ld trades</source>
        <translation>
            <numerusform>Impor %ld transaksi</numerusform>
        </translation>
    </message>
    <message>
        <source>Import 1 trade</source>
        <translation>Impor 1 transaksi</translation>
    </message>
    <message>
        <source>In %@, but %@ is in %@.</source>
        <translation>Dalam %@, tetapi %@ dalam %@.</translation>
    </message>
    <message>
        <source>In the file</source>
        <translation>Di file</translation>
    </message>
    <message>
        <source>Kelvo reads CSV and Excel files. Download your trades from the broker as one of those and try again.</source>
        <translation>Kelvo membaca file CSV dan Excel. Unduh transaksi Anda dari broker dalam salah satu format itu lalu coba lagi.</translation>
    </message>
    <message>
        <source>Means</source>
        <translation>Artinya</translation>
    </message>
    <message>
        <source>Money moved through</source>
        <translation>Uang melalui</translation>
    </message>
    <message>
        <source>More than the %@ held then. Is a buy missing from the file?</source>
        <translation>Lebih dari %@ yang dimiliki saat itu. Apakah ada pembelian yang hilang dari file?</translation>
    </message>
    <message>
        <source>Needs a %@ rate on %@: add it in Settings → Currencies.</source>
        <translation>Perlu kurs %@ pada %@: tambahkan di Pengaturan → Mata uang.</translation>
    </message>
    <message>
        <source>Needs a look</source>
        <translation>Perlu dicek</translation>
    </message>
    <message>
        <source>New holdings</source>
        <translation>Aset investasi baru</translation>
    </message>
    <message>
        <source>New holdings are</source>
        <translation>Aset investasi baru berjenis</translation>
    </message>
    <message>
        <source>New · %@</source>
        <translation>Baru · %@</translation>
    </message>
    <message>
        <source>Review trades</source>
        <translation>Tinjau transaksi</translation>
    </message>
    <message>
        <source>Rows with a symbol you already hold join that holding; a new symbol becomes a new holding of the type above.</source>
        <translation>Baris dengan simbol yang sudah Anda miliki bergabung ke aset investasi itu; simbol baru menjadi aset investasi baru dengan jenis di atas.</translation>
    </message>
    <message numerus="yes">
        <source>Rows with a symbol you already hold join that holding; a new symbol becomes a new holding of the type above. %ld rows aren’t trades (totals or notes) and are left out.</source>
        <translation>
            <numerusform>Baris dengan simbol yang sudah Anda miliki bergabung ke aset investasi itu; simbol baru menjadi aset investasi baru dengan jenis di atas. %ld baris bukan transaksi (total atau catatan) dan tidak diikutkan.</numerusform>
        </translation>
    </message>
    <message>
        <source>Rows with a symbol you already hold join that holding; a new symbol becomes a new holding of the type above. 1 row isn’t a trade (a total or a note) and is left out.</source>
        <translation>Baris dengan simbol yang sudah Anda miliki bergabung ke aset investasi itu; simbol baru menjadi aset investasi baru dengan jenis di atas. 1 baris bukan transaksi (total atau catatan) dan tidak diikutkan.</translation>
    </message>
    <message>
        <source>Same layout as last time</source>
        <translation>Susunan sama seperti terakhir kali</translation>
    </message>
    <message>
        <source>Sell %@ at %@</source>
        <translation>Jual %@ di %@</translation>
    </message>
    <message>
        <source>Trades</source>
        <translation>Transaksi</translation>
    </message>
    <message>
        <source>What each column means</source>
        <translation>Arti setiap kolom</translation>
    </message>
    <message>
        <source>Balance Sheet</source>
        <translation>Neraca</translation>
    </message>
    <message>
        <source>Cash Flow Statement</source>
        <translation>Laporan Arus Kas</translation>
    </message>
    <message>
        <source>Payables Aging</source>
        <translation>Umur utang</translation>
    </message>
    <message>
        <source>Profit and Loss</source>
        <translation>Laporan laba rugi</translation>
    </message>
    <message>
        <source>Realized Gains and Investment Income</source>
        <translation>Laba/Rugi Terealisasi dan Pendapatan Investasi</translation>
    </message>
    <message>
        <source>Receivables Aging</source>
        <translation>Umur piutang</translation>
    </message>
    <message>
        <source>Trial Balance</source>
        <translation>Neraca saldo</translation>
    </message>
    <message>
        <source>%ld × %ld px</source>
        <translation>%ld × %ld px</translation>
    </message>
    <message>
        <source>Adjust logo</source>
        <translation>Sesuaikan logo</translation>
    </message>
    <message>
        <source>Adjust…</source>
        <translation>Sesuaikan…</translation>
    </message>
    <message>
        <source>An icon from an earlier version of Kelvo. Replace it with an image of your logo.</source>
        <translation>Ikon dari versi Kelvo sebelumnya. Ganti dengan gambar logo Anda.</translation>
    </message>
    <message>
        <source>App icon from your logo</source>
        <translation>Ikon aplikasi dari logo Anda</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Latar</translation>
    </message>
    <message>
        <source>Choose square…</source>
        <translation>Pilih persegi…</translation>
    </message>
    <message>
        <source>Click or drop a logo</source>
        <translation>Klik atau letakkan logo</translation>
    </message>
    <message>
        <source>Crop away empty space and place your logo. The original is kept, so you can change this any time.</source>
        <translation>Pangkas ruang kosong dan atur logo Anda. Aslinya disimpan, jadi Anda bisa mengubahnya kapan saja.</translation>
    </message>
    <message>
        <source>Drag the square onto the part of your logo that should be the icon, usually the mark.</source>
        <translation>Seret persegi ke bagian logo yang menjadi ikon, biasanya lambangnya.</translation>
    </message>
    <message>
        <source>Drop a picture file of your logo here.</source>
        <translation>Letakkan file gambar logo Anda di sini.</translation>
    </message>
    <message>
        <source>Icon &amp; colour</source>
        <translation>Ikon &amp; warna</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Pertahankan</translation>
    </message>
    <message>
        <source>No logo yet: invoices print “%@” as text.</source>
        <translation>Belum ada logo: faktur mencetak “%@” sebagai teks.</translation>
    </message>
    <message>
        <source>PNG, SVG or JPG · any shape</source>
        <translation>PNG, SVG, atau JPG · bentuk apa pun</translation>
    </message>
    <message>
        <source>Remove white</source>
        <translation>Hapus putih</translation>
    </message>
    <message>
        <source>Replace the logo</source>
        <translation>Ganti logo</translation>
    </message>
    <message>
        <source>Replace with an image…</source>
        <translation>Ganti dengan gambar…</translation>
    </message>
    <message>
        <source>Replace…</source>
        <translation>Ganti…</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Atur ulang</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Bentuk</translation>
    </message>
    <message>
        <source>Space around the logo · %ld%%</source>
        <translation>Ruang di sekitar logo · %ld%%</translation>
    </message>
    <message>
        <source>Space around the logo · %@</source>
        <translation>Ruang di sekitar logo · %@</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Persegi</translation>
    </message>
    <message>
        <source>Square of the logo</source>
        <translation>Persegi dari logo</translation>
    </message>
    <message>
        <source>This file couldn’t be opened.</source>
        <translation>File ini tidak dapat dibuka.</translation>
    </message>
    <message>
        <source>This file isn’t a picture that can be read. Choose a PNG, JPG or SVG of your logo.</source>
        <translation>File ini bukan gambar yang dapat dibaca. Pilih PNG, JPG, atau SVG logo Anda.</translation>
    </message>
    <message>
        <source>This picture couldn’t be turned into a logo. Try a PNG or JPG of it.</source>
        <translation>Gambar ini tidak dapat dijadikan logo. Coba versi PNG atau JPG-nya.</translation>
    </message>
    <message>
        <source>This picture is too large. Choose a file under 25 MB and 12,000 pixels on each side.</source>
        <translation>Gambar ini terlalu besar. Pilih file di bawah 25 MB dan 12.000 piksel per sisi.</translation>
    </message>
    <message>
        <source>Tile background</source>
        <translation>Latar ubin</translation>
    </message>
    <message>
        <source>Trim empty space</source>
        <translation>Pangkas ruang kosong</translation>
    </message>
    <message>
        <source>Use as app icon</source>
        <translation>Gunakan sebagai ikon aplikasi</translation>
    </message>
    <message>
        <source>Use the whole logo</source>
        <translation>Gunakan seluruh logo</translation>
    </message>
    <message>
        <source>Wide</source>
        <translation>Lebar</translation>
    </message>
    <message>
        <source>Your logo is square, so it is the app icon unless you cut a square from it. To use an icon and colour instead, remove the logo.</source>
        <translation>Logo Anda persegi, jadi itulah ikon aplikasi kecuali Anda memotong persegi darinya. Untuk memakai ikon dan warna, hapus logonya.</translation>
    </message>
    <message>
        <source>Free [shape]</source>
        <translation>Bebas</translation>
    </message>
    <message>
        <source>%@ · main brand</source>
        <translation>%@ · merek utama</translation>
    </message>
    <message>
        <source>Accents, the Bold band and the totals. Text on a light colour prints dark by itself.</source>
        <translation>Aksen, pita Tegas, dan total. Teks di atas warna terang otomatis dicetak gelap.</translation>
    </message>
    <message>
        <source>Address, phone, email and tax numbers print as one small line at the bottom of every page.</source>
        <translation>Alamat, telepon, email, dan nomor pajak dicetak sebagai satu baris kecil di bagian bawah setiap halaman.</translation>
    </message>
    <message>
        <source>Address, phone, email and tax numbers print under “From”, beside the customer.</source>
        <translation>Alamat, telepon, email, dan nomor pajak dicetak di bawah “Dari”, di samping pelanggan.</translation>
    </message>
    <message>
        <source>Always on when there’s no logo.</source>
        <translation>Selalu aktif jika tidak ada logo.</translation>
    </message>
    <message>
        <source>Auto reads its shape: this logo is square.</source>
        <translation>Otomatis membaca bentuknya: logo ini persegi.</translation>
    </message>
    <message>
        <source>Auto reads its shape: this logo is wide.</source>
        <translation>Otomatis membaca bentuknya: logo ini lebar.</translation>
    </message>
    <message>
        <source>Beside customer</source>
        <translation>Di samping pelanggan</translation>
    </message>
    <message>
        <source>Brand identity</source>
        <translation>Identitas merek</translation>
    </message>
    <message>
        <source>Change the logo in Brands</source>
        <translation>Ubah logo di Merek</translation>
    </message>
    <message>
        <source>Change the logo in Business</source>
        <translation>Ubah logo di Bisnis</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>Kolom</translation>
    </message>
    <message>
        <source>Comfortable</source>
        <translation>Lapang</translation>
    </message>
    <message>
        <source>Compact</source>
        <translation>Ringkas</translation>
    </message>
    <message>
        <source>Design hours · website</source>
        <translation>Jam desain · situs web</translation>
    </message>
    <message>
        <source>Design work</source>
        <translation>Pekerjaan desain</translation>
    </message>
    <message>
        <source>Discounts</source>
        <translation>Diskon</translation>
    </message>
    <message>
        <source>Document titles</source>
        <translation>Judul dokumen</translation>
    </message>
    <message>
        <source>Each invoice follows its own language. A fixed style would write every invoice of %@ that way, whatever its language.</source>
        <translation>Setiap faktur mengikuti bahasanya sendiri. Gaya tetap akan menulis setiap faktur %@ dengan cara itu, apa pun bahasanya.</translation>
    </message>
    <message>
        <source>Fits long names, addresses and many lines.</source>
        <translation>Muat untuk nama panjang, alamat, dan banyak baris.</translation>
    </message>
    <message>
        <source>Follow the language</source>
        <translation>Ikuti bahasa</translation>
    </message>
    <message>
        <source>Footer</source>
        <translation>Kaki halaman</translation>
    </message>
    <message>
        <source>From your logo</source>
        <translation>Dari logo Anda</translation>
    </message>
    <message>
        <source>Full size</source>
        <translation>Ukuran penuh</translation>
    </message>
    <message>
        <source>Hosting · 1 year</source>
        <translation>Hosting · 1 tahun</translation>
    </message>
    <message>
        <source>How amounts are written on this brand’s invoices. By default they follow each invoice’s language.</source>
        <translation>Cara penulisan jumlah pada faktur merek ini. Secara bawaan mengikuti bahasa setiap faktur.</translation>
    </message>
    <message>
        <source>How invoices from %@ look. Each brand can have its own.</source>
        <translation>Tampilan faktur dari %@. Setiap merek bisa punya tampilannya sendiri.</translation>
    </message>
    <message>
        <source>Kelvo default</source>
        <translation>Bawaan Kelvo</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Tata letak</translation>
    </message>
    <message>
        <source>Look</source>
        <translation>Tampilan</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Halaman berikutnya</translation>
    </message>
    <message>
        <source>No logo yet. Invoices print the name.</source>
        <translation>Belum ada logo. Faktur mencetak nama.</translation>
    </message>
    <message>
        <source>No logo, only an icon. Auto prints the name; Square prints the icon.</source>
        <translation>Tanpa logo, hanya ikon. Otomatis mencetak nama; Persegi mencetak ikon.</translation>
    </message>
    <message>
        <source>Off because the logo already shows the name.</source>
        <translation>Nonaktif karena logo sudah menampilkan nama.</translation>
    </message>
    <message>
        <source>On invoices</source>
        <translation>Pada faktur</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Halaman</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Halaman sebelumnya</translation>
    </message>
    <message>
        <source>Printed at the bottom of every invoice, above the line. Leave empty for a thank-you with your email.</source>
        <translation>Dicetak di bagian bawah setiap faktur, di atas garis. Biarkan kosong untuk ucapan terima kasih dengan email Anda.</translation>
    </message>
    <message>
        <source>Product photo session</source>
        <translation>Sesi foto produk</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Contoh</translation>
    </message>
    <message>
        <source>Sample customer</source>
        <translation>Pelanggan contoh</translation>
    </message>
    <message>
        <source>Sample invoice</source>
        <translation>Faktur contoh</translation>
    </message>
    <message>
        <source>Sample invoice · A4</source>
        <translation>Faktur contoh · A4</translation>
    </message>
    <message>
        <source>Separators</source>
        <translation>Pemisah</translation>
    </message>
    <message>
        <source>Show the brand name next to the logo</source>
        <translation>Tampilkan nama merek di samping logo</translation>
    </message>
    <message>
        <source>Spacing</source>
        <translation>Jarak</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Teks</translation>
    </message>
    <message>
        <source>The app’s own screens keep Settings › Language &amp; region › Numbers.</source>
        <translation>Layar aplikasi sendiri mengikuti Pengaturan › Bahasa &amp; wilayah › Angka.</translation>
    </message>
    <message>
        <source>This style writes every invoice of %@ that way, whatever its language.</source>
        <translation>Gaya ini menulis setiap faktur %@ dengan cara itu, apa pun bahasanya.</translation>
    </message>
    <message>
        <source>Turn off when your logo already spells the name.</source>
        <translation>Matikan jika logo Anda sudah memuat nama.</translation>
    </message>
    <message>
        <source>Under line</source>
        <translation>Di bawah baris</translation>
    </message>
    <message>
        <source>What each document is called in this language. The preview prints in it too. Leave empty for Kelvo’s word.</source>
        <translation>Nama setiap dokumen dalam bahasa ini. Pratinjau juga dicetak dalam bahasa ini. Biarkan kosong untuk kata dari Kelvo.</translation>
    </message>
    <message>
        <source>e.g. Thank you for your business.</source>
        <translation>mis. Terima kasih atas kepercayaan Anda.</translation>
    </message>
    <message numerus="yes">
        <source>hrs</source>
        <translation>
            <numerusform>jam</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>sessions</source>
        <translation>
            <numerusform>sesi</numerusform>
        </translation>
    </message>
    <message>
        <source>· change in Text</source>
        <translation>· ubah di Teks</translation>
    </message>
    <message>
        <source>“Faktur Pajak” is the official tax invoice issued through e-Faktur, and Kelvo never prints that title. Many businesses choose “Invoice” so customers don’t mix the two up.</source>
        <translation>“Faktur Pajak” adalah faktur pajak resmi yang diterbitkan melalui e-Faktur, dan Kelvo tidak pernah mencetak judul itu. Banyak bisnis memilih “Invoice” agar pelanggan tidak tertukar antara keduanya.</translation>
    </message>
    <message>
        <source>Cost method: Average, from Investment settings. Oldest first would give a cost of %@ and a gain of %@.</source>
        <translation>Metode harga perolehan: rata-rata, dari pengaturan investasi. Terlama dahulu akan memberi harga perolehan %@ dan laba/rugi %@.</translation>
    </message>
    <message>
        <source>Cost method: Oldest first, from Investment settings. Average would give a cost of %@ and a gain of %@.</source>
        <translation>Metode harga perolehan: terlama dahulu, dari pengaturan investasi. Rata-rata akan memberi harga perolehan %@ dan laba/rugi %@.</translation>
    </message>
    <message>
        <source>Differs from the account balance by %@</source>
        <translation>Berbeda dari saldo akun sebesar %@</translation>
    </message>
    <message>
        <source>Holdings</source>
        <translation>Aset investasi</translation>
    </message>
    <message>
        <source>Its balance moves only through trades and month-end revaluation on Investments.</source>
        <translation>Saldonya hanya berubah lewat transaksi dan penilaian ulang akhir bulan di Investasi.</translation>
    </message>
    <message>
        <source>Matches the account balance</source>
        <translation>Cocok dengan saldo akun</translation>
    </message>
    <message>
        <source>Open on Investments</source>
        <translation>Buka di Investasi</translation>
    </message>
    <message>
        <source>Choose icon</source>
        <translation>Pilih ikon</translation>
    </message>
    <message>
        <source>No logo yet? Pick an icon and a color. You can upload an image anytime.</source>
        <translation>Belum punya logo? Pilih ikon dan warna. Anda bisa mengunggah gambar kapan saja.</translation>
    </message>
    <message>
        <source>PNG, JPG or SVG, square works best. Shown in the sidebar, on invoices and on reports. Drop a file here too.</source>
        <translation>PNG, JPG, atau SVG; bentuk persegi paling baik. Ditampilkan di bilah samping, pada faktur, dan pada laporan. Anda juga bisa melepas file di sini.</translation>
    </message>
    <message>
        <source>Upload image</source>
        <translation>Unggah gambar</translation>
    </message>
    <message>
        <source>%@ uses cost by default, set in Investment settings. Cost stays at what you paid until it’s sold.</source>
        <translation>%@ memakai harga perolehan secara bawaan, diatur di Pengaturan investasi. Harga perolehan tetap sebesar yang Anda bayar sampai dijual.</translation>
    </message>
    <message>
        <source>%@ uses market value by default, set in Investment settings. Market value is revalued at each month end.</source>
        <translation>%@ memakai nilai pasar secara bawaan, diatur di Pengaturan investasi. Nilai pasar dinilai ulang setiap akhir bulan.</translation>
    </message>
    <message>
        <source>Boxed, amount in words</source>
        <translation>Berkotak, jumlah dengan huruf</translation>
    </message>
    <message>
        <source>Brand colour band</source>
        <translation>Pita warna merek</translation>
    </message>
    <message>
        <source>Compact, many lines</source>
        <translation>Ringkas, banyak baris</translation>
    </message>
    <message>
        <source>Ruled and neutral</source>
        <translation>Bergaris dan netral</translation>
    </message>
    <message>
        <source>Serif, lots of space</source>
        <translation>Serif, banyak ruang</translation>
    </message>
    <message>
        <source>%@ is reading the report…</source>
        <translation>%@ sedang membaca laporan…</translation>
    </message>
    <message>
        <source>Analysis [report]</source>
        <translation>Analisis</translation>
    </message>
    <message>
        <source>Chat [report]</source>
        <translation>Obrolan</translation>
    </message>
    <message>
        <source>Get a plain-language read of this report</source>
        <translation>Dapatkan penjelasan sederhana tentang laporan ini</translation>
    </message>
    <message>
        <source>Include in export</source>
        <translation>Sertakan dalam ekspor</translation>
    </message>
    <message>
        <source>Regenerate</source>
        <translation>Buat ulang</translation>
    </message>
    <message>
        <source>Replaces this analysis, including your edits</source>
        <translation>Menggantikan analisis ini, termasuk suntingan Anda</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Hentikan</translation>
    </message>
    <message>
        <source>What changed, what to watch and what to do next. You can edit it, and include it in the PDF.</source>
        <translation>Apa yang berubah, apa yang perlu diawasi, dan apa yang harus dilakukan selanjutnya. Anda dapat menyuntingnya dan menyertakannya dalam PDF.</translation>
    </message>
    <message>
        <source>What’s sent</source>
        <translation>Apa yang dikirim</translation>
    </message>
    <message>
        <source>Any other MCP app</source>
        <translation>Aplikasi MCP lainnya</translation>
    </message>
    <message>
        <source>Connect an app</source>
        <translation>Hubungkan aplikasi</translation>
    </message>
    <message>
        <source>Connect once: agents reach every workspace in your list, so switching books never needs a reconnect. Each app can have full access, read only, or be off.</source>
        <translation>Hubungkan sekali: agen menjangkau setiap ruang kerja di daftar Anda, jadi berganti pembukuan tidak pernah perlu menghubungkan ulang. Setiap aplikasi bisa punya akses penuh, hanya baca, atau nonaktif.</translation>
    </message>
    <message>
        <source>Hidden from agents</source>
        <translation>Disembunyikan dari agen</translation>
    </message>
    <message>
        <source>Hide setup</source>
        <translation>Sembunyikan penyiapan</translation>
    </message>
    <message>
        <source>Lines in these accounts show only totals to agents</source>
        <translation>Baris di akun ini hanya menampilkan total kepada agen</translation>
    </message>
    <message>
        <source>No app has connected yet. Use “Connect an app”, then ask it something about your books.</source>
        <translation>Belum ada aplikasi yang terhubung. Gunakan “Hubungkan aplikasi”, lalu tanyakan sesuatu tentang pembukuan Anda.</translation>
    </message>
    <message>
        <source>Compare: [report]</source>
        <translation>Bandingkan:</translation>
    </message>
    <message>
        <source>Like-for-like dates: a period still running is compared with the same number of days.</source>
        <translation>Tanggal setara: periode yang masih berjalan dibandingkan dengan jumlah hari yang sama.</translation>
    </message>
    <message>
        <source>Don’t import</source>
        <translation>Jangan impor</translation>
    </message>
    <message>
        <source>Accounts Payable</source>
        <translation>Utang usaha</translation>
    </message>
    <message>
        <source>Accounts Receivable</source>
        <translation>Piutang usaha</translation>
    </message>
    <message>
        <source>Accrued expenses</source>
        <translation>Biaya yang masih harus dibayar</translation>
    </message>
    <message>
        <source>Accumulated depreciation</source>
        <translation>Akumulasi penyusutan</translation>
    </message>
    <message>
        <source>Bank fees</source>
        <translation>Biaya bank</translation>
    </message>
    <message>
        <source>Cash on hand</source>
        <translation>Kas tunai</translation>
    </message>
    <message>
        <source>Client work</source>
        <translation>Pekerjaan klien</translation>
    </message>
    <message>
        <source>Contractors</source>
        <translation>Kontraktor</translation>
    </message>
    <message>
        <source>Cost of goods sold</source>
        <translation>Harga pokok penjualan</translation>
    </message>
    <message>
        <source>Credit card</source>
        <translation>Kartu kredit</translation>
    </message>
    <message>
        <source>Current assets</source>
        <translation>Aset lancar</translation>
    </message>
    <message>
        <source>Current liabilities</source>
        <translation>Liabilitas jangka pendek</translation>
    </message>
    <message>
        <source>Customer deposits</source>
        <translation>Uang muka pelanggan</translation>
    </message>
    <message>
        <source>Depreciation</source>
        <translation>Penyusutan</translation>
    </message>
    <message>
        <source>Equipment</source>
        <translation>Peralatan</translation>
    </message>
    <message>
        <source>Exempt</source>
        <translation>Bebas pajak</translation>
    </message>
    <message>
        <source>Exempt or zero-rated</source>
        <translation>Bebas pajak atau tarif nol</translation>
    </message>
    <message>
        <source>Fixed assets</source>
        <translation>Aset tetap</translation>
    </message>
    <message>
        <source>Foreign exchange gain/loss</source>
        <translation>Laba/rugi selisih kurs</translation>
    </message>
    <message>
        <source>Home office</source>
        <translation>Kantor di rumah</translation>
    </message>
    <message>
        <source>Inventory</source>
        <translation>Persediaan</translation>
    </message>
    <message>
        <source>Learning &amp; books</source>
        <translation>Pelatihan &amp; buku</translation>
    </message>
    <message>
        <source>Marketing</source>
        <translation>Pemasaran</translation>
    </message>
    <message>
        <source>Other expenses</source>
        <translation>Beban lain-lain</translation>
    </message>
    <message>
        <source>Owner’s Equity</source>
        <translation>Modal pemilik</translation>
    </message>
    <message>
        <source>Owner’s drawings</source>
        <translation>Prive pemilik</translation>
    </message>
    <message>
        <source>Payment processing fees</source>
        <translation>Biaya pemrosesan pembayaran</translation>
    </message>
    <message>
        <source>Payroll</source>
        <translation>Gaji karyawan</translation>
    </message>
    <message>
        <source>Prepaid expenses</source>
        <translation>Biaya dibayar di muka</translation>
    </message>
    <message>
        <source>Product sales</source>
        <translation>Penjualan produk</translation>
    </message>
    <message>
        <source>Professional fees</source>
        <translation>Jasa profesional</translation>
    </message>
    <message>
        <source>Rent &amp; office</source>
        <translation>Sewa &amp; kantor</translation>
    </message>
    <message>
        <source>Rent &amp; storage</source>
        <translation>Sewa &amp; gudang</translation>
    </message>
    <message>
        <source>Retained Earnings</source>
        <translation>Laba ditahan</translation>
    </message>
    <message>
        <source>Sales tax payable</source>
        <translation>Pajak penjualan terutang</translation>
    </message>
    <message>
        <source>Shipping &amp; fulfilment</source>
        <translation>Pengiriman &amp; pemenuhan pesanan</translation>
    </message>
    <message>
        <source>Shipping charged</source>
        <translation>Ongkos kirim yang ditagihkan</translation>
    </message>
    <message>
        <source>Software &amp; subscriptions</source>
        <translation>Perangkat lunak &amp; langganan</translation>
    </message>
    <message>
        <source>Travel</source>
        <translation>Perjalanan dinas</translation>
    </message>
    <message>
        <source>VAT on purchases</source>
        <translation>PPN masukan</translation>
    </message>
    <message>
        <source>VAT on sales</source>
        <translation>PPN keluaran</translation>
    </message>
    <message>
        <source>VAT payable</source>
        <translation>PPN terutang</translation>
    </message>
    <message>
        <source>%@ has credit notes. Void them first.</source>
        <translation>%@ memiliki nota kredit. Batalkan dulu nota kredit itu.</translation>
    </message>
    <message>
        <source>%@ has payments. Credit it instead, or remove its payments first.</source>
        <translation>%@ memiliki pembayaran. Buat nota kredit sebagai gantinya, atau hapus dulu pembayarannya.</translation>
    </message>
    <message>
        <source>%@ is issued, so it can’t be changed. Void it and draft a new one.</source>
        <translation>%@ sudah diterbitkan, jadi tidak dapat diubah. Batalkan dan buat draf baru.</translation>
    </message>
    <message>
        <source>%@ is posted. Move it to another account or void it and record a new one; you can also edit it in Transactions.</source>
        <translation>%@ sudah diposting. Pindahkan ke akun lain atau batalkan dan catat yang baru; Anda juga dapat mengeditnya di Transaksi.</translation>
    </message>
    <message>
        <source>%@ is turned off for these books. You can turn it on in Settings → AI agents.</source>
        <translation>%@ dimatikan untuk pembukuan ini. Anda dapat menyalakannya di Pengaturan → Agen AI.</translation>
    </message>
    <message>
        <source>%@ isn’t allowed to change this part of the books. You can allow it in Settings → AI agents.</source>
        <translation>%@ tidak diizinkan mengubah bagian pembukuan ini. Anda dapat mengizinkannya di Pengaturan → Agen AI.</translation>
    </message>
    <message>
        <source>%@ isn’t issued. Delete the draft instead.</source>
        <translation>%@ belum diterbitkan. Hapus drafnya saja.</translation>
    </message>
    <message>
        <source>Attach a file</source>
        <translation>Lampirkan file</translation>
    </message>
    <message>
        <source>Create a workspace</source>
        <translation>Buat ruang kerja</translation>
    </message>
    <message>
        <source>Credit an invoice or bill</source>
        <translation>Buat nota kredit faktur atau tagihan pembelian</translation>
    </message>
    <message>
        <source>Delete a brand</source>
        <translation>Hapus merek</translation>
    </message>
    <message>
        <source>Delete a draft entry</source>
        <translation>Hapus draf entri</translation>
    </message>
    <message>
        <source>Delete a draft invoice or bill</source>
        <translation>Hapus draf faktur atau tagihan pembelian</translation>
    </message>
    <message>
        <source>Draft a journal entry</source>
        <translation>Buat draf entri jurnal</translation>
    </message>
    <message>
        <source>Draft an invoice or bill</source>
        <translation>Buat draf faktur atau tagihan pembelian</translation>
    </message>
    <message>
        <source>Edit a draft entry</source>
        <translation>Edit draf entri</translation>
    </message>
    <message>
        <source>Edit a draft invoice or bill</source>
        <translation>Edit draf faktur atau tagihan pembelian</translation>
    </message>
    <message>
        <source>Export a PDF</source>
        <translation>Ekspor PDF</translation>
    </message>
    <message>
        <source>File a tax return</source>
        <translation>Laporkan SPT</translation>
    </message>
    <message>
        <source>Invoice a sale</source>
        <translation>Buat faktur penjualan</translation>
    </message>
    <message>
        <source>Issue an invoice or bill</source>
        <translation>Terbitkan faktur atau tagihan pembelian</translation>
    </message>
    <message>
        <source>List accounts</source>
        <translation>Daftar akun</translation>
    </message>
    <message>
        <source>List brands</source>
        <translation>Daftar merek</translation>
    </message>
    <message>
        <source>List contacts</source>
        <translation>Daftar kontak</translation>
    </message>
    <message>
        <source>List holdings</source>
        <translation>Daftar aset investasi</translation>
    </message>
    <message>
        <source>List import rules</source>
        <translation>Daftar aturan impor</translation>
    </message>
    <message>
        <source>List invoices and bills</source>
        <translation>Daftar faktur dan tagihan pembelian</translation>
    </message>
    <message>
        <source>List recent changes</source>
        <translation>Daftar perubahan terbaru</translation>
    </message>
    <message>
        <source>List recurring items</source>
        <translation>Daftar item berulang</translation>
    </message>
    <message>
        <source>List requests</source>
        <translation>Daftar permintaan</translation>
    </message>
    <message>
        <source>List what’s coming up</source>
        <translation>Daftar yang akan datang</translation>
    </message>
    <message>
        <source>List workspaces</source>
        <translation>Daftar ruang kerja</translation>
    </message>
    <message>
        <source>The tool’s reason, in English:</source>
        <translation>Alasan dari alat, dalam bahasa Inggris:</translation>
    </message>
    <message>
        <source>Pay a tax return</source>
        <translation>Bayar SPT</translation>
    </message>
    <message>
        <source>Post an entry</source>
        <translation>Posting entri</translation>
    </message>
    <message>
        <source>Propose a setup</source>
        <translation>Usulkan penyiapan</translation>
    </message>
    <message>
        <source>Read a reconciliation</source>
        <translation>Baca rekonsiliasi</translation>
    </message>
    <message>
        <source>Read an account’s ledger</source>
        <translation>Baca buku besar akun</translation>
    </message>
    <message>
        <source>Read goals and budgets</source>
        <translation>Baca target dan anggaran</translation>
    </message>
    <message>
        <source>Read tax returns</source>
        <translation>Baca SPT</translation>
    </message>
    <message>
        <source>Read the setup</source>
        <translation>Baca penyiapan</translation>
    </message>
    <message>
        <source>Read the tax summary</source>
        <translation>Baca ringkasan pajak</translation>
    </message>
    <message>
        <source>Recategorize an entry</source>
        <translation>Kategorikan ulang entri</translation>
    </message>
    <message>
        <source>Reconcile an account</source>
        <translation>Rekonsiliasi akun</translation>
    </message>
    <message>
        <source>Record a payment</source>
        <translation>Catat pembayaran</translation>
    </message>
    <message>
        <source>Record a refund</source>
        <translation>Catat pengembalian dana</translation>
    </message>
    <message>
        <source>Record a trade</source>
        <translation>Catat transaksi efek</translation>
    </message>
    <message>
        <source>Record journal entries</source>
        <translation>Catat entri jurnal</translation>
    </message>
    <message>
        <source>Record transactions</source>
        <translation>Catat transaksi</translation>
    </message>
    <message>
        <source>Remove a payment</source>
        <translation>Hapus pembayaran</translation>
    </message>
    <message>
        <source>Rename a holding</source>
        <translation>Ganti nama aset investasi</translation>
    </message>
    <message>
        <source>Rename an account group</source>
        <translation>Ganti nama grup akun</translation>
    </message>
    <message>
        <source>Revalue holdings</source>
        <translation>Nilai ulang aset investasi</translation>
    </message>
    <message>
        <source>Run a report</source>
        <translation>Jalankan laporan</translation>
    </message>
    <message>
        <source>Save a brand</source>
        <translation>Simpan merek</translation>
    </message>
    <message>
        <source>Save a budget</source>
        <translation>Simpan anggaran</translation>
    </message>
    <message>
        <source>Save a contact</source>
        <translation>Simpan kontak</translation>
    </message>
    <message>
        <source>Save a goal</source>
        <translation>Simpan target</translation>
    </message>
    <message>
        <source>Save a holding</source>
        <translation>Simpan aset investasi</translation>
    </message>
    <message>
        <source>Save a recurring item</source>
        <translation>Simpan item berulang</translation>
    </message>
    <message>
        <source>Save a scenario</source>
        <translation>Simpan skenario</translation>
    </message>
    <message>
        <source>Save an account</source>
        <translation>Simpan akun</translation>
    </message>
    <message>
        <source>Save an import rule</source>
        <translation>Simpan aturan impor</translation>
    </message>
    <message>
        <source>Search entries</source>
        <translation>Cari entri</translation>
    </message>
    <message>
        <source>Set an exchange rate</source>
        <translation>Tetapkan kurs</translation>
    </message>
    <message>
        <source>Set prices</source>
        <translation>Tetapkan harga</translation>
    </message>
    <message>
        <source>That change is no longer waiting.</source>
        <translation>Perubahan itu tidak lagi menunggu.</translation>
    </message>
    <message>
        <source>The chat is in Ask only mode, so it can read the books but not change them. Switch the mode to let it make this change.</source>
        <translation>Obrolan dalam mode Hanya tanya, jadi dapat membaca pembukuan tetapi tidak mengubahnya. Ganti mode agar dapat melakukan perubahan ini.</translation>
    </message>
    <message>
        <source>The stored request of this change can’t be read, so it wasn’t carried out. Decline it and ask for it again.</source>
        <translation>Permintaan tersimpan untuk perubahan ini tidak dapat dibaca, jadi tidak dijalankan. Tolak dan minta lagi.</translation>
    </message>
    <message>
        <source>There’s no %@ exchange rate. Add one in Settings → Currencies.</source>
        <translation>Tidak ada kurs %@. Tambahkan di Pengaturan → Mata uang.</translation>
    </message>
    <message>
        <source>Update a quote</source>
        <translation>Perbarui penawaran</translation>
    </message>
    <message>
        <source>Update the setup</source>
        <translation>Perbarui penyiapan</translation>
    </message>
    <message>
        <source>Void an entry</source>
        <translation>Batalkan entri</translation>
    </message>
    <message>
        <source>Void an invoice or bill</source>
        <translation>Batalkan faktur atau tagihan pembelian</translation>
    </message>
    <message>
        <source>Workspace file · %@</source>
        <translation>File ruang kerja · %@</translation>
    </message>
    <message>
        <source>%@m %@s</source>
        <translation>%@m %@d</translation>
    </message>
    <message>
        <source>%@s</source>
        <translation>%@d</translation>
    </message>
    <message>
        <source>Issue %@</source>
        <translation>Terbitkan %@</translation>
    </message>
    <message>
        <source>Make a paid invoice for %@ and void the sale</source>
        <translation>Buat faktur lunas untuk %@ dan batalkan penjualan</translation>
    </message>
    <message>
        <source>Post %@</source>
        <translation>Posting %@</translation>
    </message>
    <message>
        <source>Record the payment of %@ in full</source>
        <translation>Catat pembayaran penuh %@</translation>
    </message>
    <message>
        <source>Save the contact “%@”</source>
        <translation>Simpan kontak “%@”</translation>
    </message>
    <message>
        <source>Void %@</source>
        <translation>Batalkan %@</translation>
    </message>
    <message>
        <source>Add the brand “%@”</source>
        <translation>Tambah merek “%@”</translation>
    </message>
    <message>
        <source>Add the holding “%@”</source>
        <translation>Tambah aset investasi “%@”</translation>
    </message>
    <message>
        <source>Budget %@ a month for %@</source>
        <translation>Anggarkan %@ per bulan untuk %@</translation>
    </message>
    <message>
        <source>Buy %@ %@ at %@</source>
        <translation>Beli %@ %@ pada harga %@</translation>
    </message>
    <message>
        <source>Change draft %@</source>
        <translation>Ubah draf %@</translation>
    </message>
    <message>
        <source>Change the brand “%@”</source>
        <translation>Ubah merek “%@”</translation>
    </message>
    <message>
        <source>Change the holding “%@”</source>
        <translation>Ubah aset investasi “%@”</translation>
    </message>
    <message>
        <source>Delete draft %@</source>
        <translation>Hapus draf %@</translation>
    </message>
    <message>
        <source>Delete the brand “%@”</source>
        <translation>Hapus merek “%@”</translation>
    </message>
    <message>
        <source>Import rule: “%@” goes to %@</source>
        <translation>Aturan impor: “%@” masuk ke %@</translation>
    </message>
    <message>
        <source>Import trades from %@</source>
        <translation>Impor transaksi dari %@</translation>
    </message>
    <message>
        <source>Mark quote %@ declined</source>
        <translation>Tandai penawaran %@ ditolak</translation>
    </message>
    <message>
        <source>Mark the %@ return from %@ filed with nothing to pay</source>
        <translation>Tandai laporan pajak %@ periode %@ sudah dilaporkan, tidak ada yang harus dibayar</translation>
    </message>
    <message>
        <source>Mark the %@ return from %@ filed, not paid yet</source>
        <translation>Tandai laporan pajak %@ periode %@ sudah dilaporkan, belum dibayar</translation>
    </message>
    <message>
        <source>Mark the %@ return from %@ filed, paid by %@</source>
        <translation>Tandai laporan pajak %@ periode %@ sudah dilaporkan, dibayar dengan %@</translation>
    </message>
    <message>
        <source>Move %@ from %@ to %@</source>
        <translation>Pindahkan %@ dari %@ ke %@</translation>
    </message>
    <message>
        <source>Pay the %@ return from %@ from %@</source>
        <translation>Bayar laporan pajak %@ periode %@ dari %@</translation>
    </message>
    <message>
        <source>Pay %@ on the %@ return from %@ from %@</source>
        <translation>Bayar %@ untuk laporan pajak %@ periode %@ dari %@</translation>
    </message>
    <message>
        <source>Record a fee of %@ on %@</source>
        <translation>Catat biaya %@ pada %@</translation>
    </message>
    <message>
        <source>Record a payment of %@ on %@</source>
        <translation>Catat pembayaran %@ pada %@</translation>
    </message>
    <message>
        <source>Record a refund of %@ on %@</source>
        <translation>Catat pengembalian dana %@ pada %@</translation>
    </message>
    <message>
        <source>Record income of %@ from %@</source>
        <translation>Catat pendapatan %@ dari %@</translation>
    </message>
    <message>
        <source>Record the refund due on %@</source>
        <translation>Catat pengembalian dana terutang pada %@</translation>
    </message>
    <message>
        <source>Remove a payment from %@</source>
        <translation>Hapus pembayaran dari %@</translation>
    </message>
    <message>
        <source>Remove the goal “%@”</source>
        <translation>Hapus target “%@”</translation>
    </message>
    <message>
        <source>Remove the import rule “%@”</source>
        <translation>Hapus aturan impor “%@”</translation>
    </message>
    <message>
        <source>Remove the name “%@”</source>
        <translation>Hapus nama “%@”</translation>
    </message>
    <message>
        <source>Rename “%@” to “%@”</source>
        <translation>Ganti nama “%@” menjadi “%@”</translation>
    </message>
    <message>
        <source>Reopen quote %@</source>
        <translation>Buka kembali penawaran %@</translation>
    </message>
    <message>
        <source>Revalue investments at %@ prices</source>
        <translation>Nilai ulang investasi dengan harga %@</translation>
    </message>
    <message>
        <source>Revalue investments at today’s prices</source>
        <translation>Nilai ulang investasi dengan harga hari ini</translation>
    </message>
    <message>
        <source>Save the goal “%@”</source>
        <translation>Simpan target “%@”</translation>
    </message>
    <message>
        <source>Save the recurring item “%@”</source>
        <translation>Simpan item berulang “%@”</translation>
    </message>
    <message>
        <source>Save the scenario “%@”</source>
        <translation>Simpan skenario “%@”</translation>
    </message>
    <message>
        <source>Sell %@ %@ at %@</source>
        <translation>Jual %@ %@ pada harga %@</translation>
    </message>
    <message numerus="yes">
        <source>Set prices for %@ holdings</source>
        <translation>
            <numerusform>Tetapkan harga untuk %@ aset investasi</numerusform>
        </translation>
    </message>
    <message>
        <source>Set the %@ rate to %@ per %@ on %@</source>
        <translation>Tetapkan kurs %@ menjadi %@ per %@ pada %@</translation>
    </message>
    <message>
        <source>Turn quote %@ into an invoice</source>
        <translation>Jadikan penawaran %@ faktur</translation>
    </message>
    <message>
        <source>A backup was just made. Wait a moment and try again.</source>
        <translation>Cadangan baru saja dibuat. Tunggu sebentar lalu coba lagi.</translation>
    </message>
    <message>
        <source>Couldn’t save your changes. They’re kept here until a save works.</source>
        <translation>Perubahan Anda tidak dapat disimpan. Perubahan tetap tersimpan di sini sampai penyimpanan berhasil.</translation>
    </message>
    <message>
        <source>Import trades from a CSV file</source>
        <translation>Impor transaksi dari file CSV</translation>
    </message>
    <message>
        <source>Nothing used yet this month. Each provider and app you chat with shows here with its messages and costs.</source>
        <translation>Belum ada pemakaian bulan ini. Setiap penyedia dan aplikasi yang Anda ajak mengobrol muncul di sini beserta pesan dan biayanya.</translation>
    </message>
    <message>
        <source>Set the %@ rate to %@ per %@ today</source>
        <translation>Tetapkan kurs %@ menjadi %@ per %@ hari ini</translation>
    </message>
    <message>
        <source>The service couldn’t be reached. Check the base URL and this computer’s internet connection, then try again.</source>
        <translation>Layanan tidak dapat dijangkau. Periksa URL dasar dan koneksi internet komputer ini, lalu coba lagi.</translation>
    </message>
    <message>
        <source>Bank code</source>
        <translation>Kode bank</translation>
    </message>
    <message>
        <source>Branch code</source>
        <translation>Kode cabang</translation>
    </message>
    <message>
        <source>Dr %@ · Cr %@</source>
        <translation>Dr %@ · Kr %@</translation>
    </message>
    <message>
        <source>Dr %@ · Cr %@, %@</source>
        <translation>Dr %@ · Kr %@, %@</translation>
    </message>
    <message>
        <source>Routing</source>
        <translation>Nomor routing</translation>
    </message>
    <message>
        <source>Sort code</source>
        <translation>Kode sortir</translation>
    </message>
    <message>
        <source>Cost of sales</source>
        <translation>Beban pokok penjualan</translation>
    </message>
    <message>
        <source>Long-term liabilities</source>
        <translation>Liabilitas jangka panjang</translation>
    </message>
    <message>
        <source>Operating income</source>
        <translation>Pendapatan operasional</translation>
    </message>
    <message>
        <source>Other assets</source>
        <translation>Aset lain-lain</translation>
    </message>
    <message>
        <source>%@ has entries, so it can be archived but not deleted.</source>
        <translation>%@ memiliki entri, jadi dapat diarsipkan tetapi tidak dapat dihapus.</translation>
    </message>
    <message>
        <source>%@ is posted. Posted entries can’t be edited or deleted.</source>
        <translation>%@ sudah dibukukan. Entri yang sudah dibukukan tidak dapat diedit atau dihapus.</translation>
    </message>
    <message>
        <source>Account code %@ is already used.</source>
        <translation>Kode akun %@ sudah dipakai.</translation>
    </message>
    <message>
        <source>%@ can’t be the payables account bills post to.</source>
        <translation>%@ tidak bisa menjadi akun utang tempat tagihan pembelian dibukukan.</translation>
    </message>
    <message>
        <source>%@ can’t be the receivables account invoices post to.</source>
        <translation>%@ tidak bisa menjadi akun piutang tempat faktur dibukukan.</translation>
    </message>
    <message>
        <source>%@ can’t be where exchange gains and losses are booked.</source>
        <translation>%@ tidak bisa menjadi akun tempat laba dan rugi selisih kurs dicatat.</translation>
    </message>
    <message>
        <source>%@ can’t be your only bank account.</source>
        <translation>%@ tidak bisa menjadi satu-satunya rekening bank Anda.</translation>
    </message>
    <message>
        <source>%@ is the payables account bills post to, so it can’t be deleted, archived or changed to another type. Choose another account for this job in its account form first.</source>
        <translation>%@ adalah akun utang tempat tagihan pembelian dibukukan, jadi tidak bisa dihapus, diarsipkan, atau diubah ke jenis lain. Pilih dulu akun lain untuk tugas ini di formulir akunnya.</translation>
    </message>
    <message>
        <source>%@ is the receivables account invoices post to, so it can’t be deleted, archived or changed to another type. Choose another account for this job in its account form first.</source>
        <translation>%@ adalah akun piutang tempat faktur dibukukan, jadi tidak bisa dihapus, diarsipkan, atau diubah ke jenis lain. Pilih dulu akun lain untuk tugas ini di formulir akunnya.</translation>
    </message>
    <message>
        <source>%@ is where exchange gains and losses are booked, so it can’t be deleted, archived or changed to another type. Choose another account for this job in its account form first.</source>
        <translation>%@ adalah tempat laba dan rugi selisih kurs dicatat, jadi tidak bisa dihapus, diarsipkan, atau diubah ke jenis lain. Pilih dulu akun lain untuk tugas ini di formulir akunnya.</translation>
    </message>
    <message>
        <source>%@ is your only bank account, so it can’t be deleted, archived or changed to another type. Add another bank account first.</source>
        <translation>%@ adalah satu-satunya rekening bank Anda, jadi tidak bisa dihapus, diarsipkan, atau diubah ke jenis lain. Tambahkan dulu rekening bank lain.</translation>
    </message>
    <message numerus="yes">
        <source>%2$@ price is %1$ld days old</source>
        <translation>
            <numerusform>Harga %2$@ sudah berumur %1$ld hari</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%2$@ ticked %1$ld entries against the statement</source>
        <translation>
            <numerusform>%2$@ mencentang %1$ld entri sesuai rekening koran</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%2$@ ticked %1$ld entries that match %3$@</source>
        <translation>
            <numerusform>%2$@ mencentang %1$ld entri yang cocok dengan %3$@</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Due %2$@ · %1$ld days late</source>
        <translation>
            <numerusform>Jatuh tempo %2$@ · terlambat %1$ld hari</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Reached on %2$@, %1$ld days before the deadline. It has stayed there since.</source>
        <translation>
            <numerusform>Tercapai pada %2$@, %1$ld hari sebelum tenggat. Sejak itu tetap bertahan.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Use %2$@ · reads %1$ld rows</source>
        <translation>
            <numerusform>Gunakan %2$@ · membaca %1$ld baris</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Your saved choices for %2$@ read 0 of %1$ld rows</source>
        <translation>
            <numerusform>Pilihan tersimpan Anda untuk %2$@ membaca 0 dari %1$ld baris</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>“%2$@” is already used by %1$ld holdings: the two become one.</source>
        <translation>
            <numerusform>“%2$@” sudah dipakai %1$ld aset investasi: keduanya menjadi satu.</numerusform>
        </translation>
    </message>
    <message>
        <source>Offset account</source>
        <translation>Akun lawan</translation>
    </message>
    <message>
        <source>%ld pt</source>
        <translation>%ld pt</translation>
    </message>
    <message>
        <source>Check the base URL. It usually ends in %@, and Kelvo adds the rest.</source>
        <translation>Periksa URL dasar. Biasanya diakhiri %@, dan Kelvo menambahkan sisanya.</translation>
    </message>
    <message>
        <source>Kelvo adds %@ and %@ to it.</source>
        <translation>Kelvo menambahkan %@ dan %@.</translation>
    </message>
    <message numerus="yes">
        <source>days [terms]</source>
        <translation>
            <numerusform>hari</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%2$ld of %1$ld contacts</source>
        <translation>
            <numerusform>%2$ld dari %1$ld kontak</numerusform>
        </translation>
    </message>
    <message>
        <source>Void [void button]</source>
        <translation>Batalkan dokumen</translation>
    </message>
    <message numerus="yes">
        <source>%2$@ coins</source>
        <translation>
            <numerusform>%2$@ koin</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%2$@ oz</source>
        <translation>
            <numerusform>%2$@ oz</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%2$@ properties</source>
        <translation>
            <numerusform>%2$@ properti</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%2$@ shares</source>
        <translation>
            <numerusform>%2$@ lembar</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%2$@ units</source>
        <translation>
            <numerusform>%2$@ unit</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ldM</source>
        <translation>
            <numerusform>%ld bln</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>days [unit]</source>
        <translation>
            <numerusform>hari</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>months [unit]</source>
        <translation>
            <numerusform>bulan</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>weeks [unit]</source>
        <translation>
            <numerusform>minggu</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>years [unit]</source>
        <translation>
            <numerusform>tahun</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>… last %2$@ · %1$ld runs</source>
        <translation>
            <numerusform>… terakhir %2$@ · %1$ld jalan</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%2$ld of %1$ld changes on</source>
        <translation>
            <numerusform>%2$ld dari %1$ld perubahan aktif</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Create %2$ld due from %1$ld items</source>
        <translation>
            <numerusform>Buat %2$ld jatuh tempo dari %1$ld item</numerusform>
        </translation>
    </message>
    <message>
        <source>Split · %@ %@</source>
        <translation>Dibagi · %@ %@</translation>
    </message>
    <message>
        <source>Books closed through %@. These lines can’t change. To correct one, reopen the period in %@, or post an adjustment in an open month.</source>
        <translation>Pembukuan ditutup hingga %@. Baris ini tidak dapat diubah. Untuk mengoreksinya, buka kembali periode di %@, atau posting penyesuaian di bulan yang masih terbuka.</translation>
    </message>
    <message>
        <source>Fiscal year %@ · %@</source>
        <translation>Tahun buku %@ · %@</translation>
    </message>
    <message numerus="yes">
        <source>%2$ld of %1$ld accounts match · %3$ld hidden</source>
        <translation>
            <numerusform>%2$ld dari %1$ld akun cocok · %3$ld disembunyikan</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%2$ld of %1$ld entries</source>
        <translation>
            <numerusform>%2$ld dari %1$ld entri</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%2$ld of %1$ld lines match “%3$@”</source>
        <translation>
            <numerusform>%2$ld dari %1$ld baris cocok dengan “%3$@”</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%2$@ only holds %1$ld voided entries. They don’t count in balances and stay visible, crossed out, in Transactions (Show voided).</source>
        <translation>
            <numerusform>%2$@ hanya berisi %1$ld entri yang dibatalkan. Entri itu tidak dihitung dalam saldo dan tetap terlihat, dicoret, di Transaksi (Tampilkan yang dibatalkan).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%2$@ is waiting for you: %1$ld changes</source>
        <translation>
            <numerusform>%2$@ menunggu Anda: %1$ld perubahan</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%2$@ made %1$ld changes</source>
        <translation>
            <numerusform>%2$@ membuat %1$ld perubahan</numerusform>
        </translation>
    </message>
    <message>
        <source>%@ per %@ [rate]</source>
        <translation>%@ per %@</translation>
    </message>
    <message>
        <source>Spending on one account</source>
        <translation>Pengeluaran pada satu akun</translation>
    </message>
    <message>
        <source>“%@”</source>
        <translation>“%@”</translation>
    </message>
    <message>
        <source>Cash and bank</source>
        <translation>Kas dan bank</translation>
    </message>
    <message>
        <source>Credit cards</source>
        <translation>Utang kartu kredit</translation>
    </message>
    <message numerus="yes">
        <source>+%ld more</source>
        <translation>
            <numerusform>+%ld lagi</numerusform>
        </translation>
    </message>
    <message>
        <source>The invoice for %@ is ready as a draft</source>
        <translation>Faktur untuk %@ siap sebagai draf</translation>
    </message>
    <message>
        <source>The invoice is ready as a draft</source>
        <translation>Faktur siap sebagai draf</translation>
    </message>
    <message>
        <source>Accepted · became a draft invoice</source>
        <translation>Diterima · menjadi draf faktur</translation>
    </message>
    <message>
        <source>turned into a draft invoice</source>
        <translation>menjadi draf faktur</translation>
    </message>
    <message>
        <source>A tax rate must be between 0 and 100 percent.</source>
        <translation>Tarif pajak harus antara 0 dan 100 persen.</translation>
    </message>
    <message>
        <source>Tax code %@ is already used.</source>
        <translation>Kode pajak %@ sudah dipakai.</translation>
    </message>
    <message>
        <source>Statement layouts</source>
        <translation>Tata letak rekening koran</translation>
    </message>
    <message>
        <source>Trade file layouts</source>
        <translation>Tata letak berkas transaksi efek</translation>
    </message>
    <message>
        <source>CSV and Excel files</source>
        <translation>Berkas CSV dan Excel</translation>
    </message>
    <message>
        <source>the budget for %@</source>
        <translation>anggaran untuk %@</translation>
    </message>
    <message>
        <source>Approval of “%@”</source>
        <translation>Persetujuan “%@”</translation>
    </message>
    <message>
        <source>Another program changed “%@” on disk, and it no longer holds books. Your changes are kept here: save them under another name with Export a Copy.</source>
        <translation>Program lain mengubah “%@” di disk, dan file itu tidak lagi berisi pembukuan. Perubahan Anda tetap di sini: simpan dengan nama lain melalui Ekspor Salinan.</translation>
    </message>
    <message>
        <source>Uses %@ through %@. What it reads from these books is sent there.</source>
        <translation>Menggunakan %@ melalui %@. Yang dibacanya dari pembukuan ini dikirim ke sana.</translation>
    </message>
    <message>
        <source>Sidebar</source>
        <translation>Bilah sisi</translation>
    </message>
    <message>
        <source>Enter a limit above zero.</source>
        <translation>Masukkan batas di atas nol.</translation>
    </message>
    <message>
        <source>Waiting for the keyring. If it asks for its password, type it there.</source>
        <translation>Menunggu keyring. Jika meminta kata sandinya, ketik di sana.</translation>
    </message>
    <message>
        <source>Connection failed</source>
        <translation>Koneksi gagal</translation>
    </message>
    <message>
        <source>This picture file is incomplete: it ends before the picture does. Choose the whole file of your logo.</source>
        <translation>File gambar ini tidak lengkap: berakhir sebelum gambarnya selesai. Pilih file logo Anda yang utuh.</translation>
    </message>
    <message>
        <source>Undoing would remove %1$@, which %2$@ still uses. Change or undo %2$@ first.</source>
        <translation>Mengurungkan akan menghapus %1$@, yang masih dipakai oleh %2$@. Ubah atau urungkan %2$@ terlebih dahulu.</translation>
    </message>
    <message>
        <source>%@ is now the number of another record. Undoing this would give two records the same number.</source>
        <translation>%@ kini menjadi nomor catatan lain. Mengurungkan ini akan membuat dua catatan bernomor sama.</translation>
    </message>
    <message>
        <source>Restored the backup of %@</source>
        <translation>Memulihkan cadangan tanggal %@</translation>
    </message>
    <message>
        <source>Restored a backup</source>
        <translation>Memulihkan cadangan</translation>
    </message>
    <message>
        <source>Add an Accounts Payable account to the chart to save a repeating bill.</source>
        <translation>Tambahkan akun Utang Usaha ke bagan akun untuk menyimpan tagihan pembelian berulang.</translation>
    </message>
    <message>
        <source>Add an Accounts Receivable account to the chart to save a repeating invoice.</source>
        <translation>Tambahkan akun Piutang Usaha ke bagan akun untuk menyimpan faktur berulang.</translation>
    </message>
    <message>
        <source>%@ has trades, so its type and currency can’t change.</source>
        <translation>%@ memiliki transaksi, jadi jenis dan mata uangnya tidak dapat diubah.</translation>
    </message>
    <message>
        <source>It was deleted while this editor was open, so nothing was saved.</source>
        <translation>Item ini dihapus saat editor ini terbuka, jadi tidak ada yang disimpan.</translation>
    </message>
    <message>
        <source>That account already has a limit.</source>
        <translation>Akun itu sudah memiliki batas.</translation>
    </message>
    <message>
        <source>A file of that name is already beside the PDF. The tax lines CSV takes its place.</source>
        <translation>Sudah ada file dengan nama itu di samping PDF. CSV baris pajak akan menggantikannya.</translation>
    </message>
    <message>
        <source>Plain text: the password protects the PDF only</source>
        <translation>Teks biasa: kata sandi hanya melindungi PDF</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Ganti</translation>
    </message>
    <message>
        <source>Replace “%@”?</source>
        <translation>Ganti “%@”?</translation>
    </message>
    <message>
        <source>This tax return was deleted, so there is nothing to export.</source>
        <translation>SPT ini telah dihapus, jadi tidak ada yang bisa diekspor.</translation>
    </message>
    <message numerus="yes">
        <source>Run %ld recurring items due by today?</source>
        <translation>
            <numerusform>Jalankan %ld item berulang yang jatuh tempo hingga hari ini?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld are posted or issued at once; the rest become drafts.</source>
        <translation>
            <numerusform>%ld langsung dicatat atau diterbitkan; sisanya menjadi draf.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>All %ld are posted or issued at once.</source>
        <translation>
            <numerusform>Semua %ld langsung dicatat atau diterbitkan.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Run %ld items</source>
        <translation>
            <numerusform>Jalankan %ld item</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%2$@ pts vs prior %1$ld mo</source>
        <translation>
            <numerusform>%2$@ poin vs %1$ld bln sebelumnya</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%2$@ vs prior %1$ld mo</source>
        <translation>
            <numerusform>%2$@ vs %1$ld bln sebelumnya</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld-mo avg</source>
        <translation>
            <numerusform>Rata-rata %ld bln</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld draft entries to confirm in Transactions</source>
        <translation>
            <numerusform>%ld draf jurnal untuk dikonfirmasi di Transaksi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld entries recorded now</source>
        <translation>
            <numerusform>%ld jurnal dicatat sekarang</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld invoices issued</source>
        <translation>
            <numerusform>%ld faktur diterbitkan</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld bills entered</source>
        <translation>
            <numerusform>%ld tagihan pembelian dicatat</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld draft invoices or bills</source>
        <translation>
            <numerusform>%ld draf faktur atau tagihan pembelian</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld entries use this account (balance %@), so it can’t be deleted. Archive it instead: its history stays in your reports.</source>
        <translation>
            <numerusform>%ld entri memakai akun ini (saldo %@), jadi akun ini tidak bisa dihapus. Arsipkan saja: riwayatnya tetap ada di laporan Anda.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%2$ld of %1$ld entries are on this statement.</source>
        <translation>
            <numerusform>%2$ld dari %1$ld entri ada di rekening koran ini.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%2$ld of %1$ld months</source>
        <translation>
            <numerusform>%2$ld dari %1$ld bulan</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld statement lines have no entry (%@). They’re in the summary, ready to add.</source>
        <translation>
            <numerusform>%ld baris rekening koran tidak punya entri (%@). Semuanya ada di ringkasan, siap ditambahkan.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Found %ld models at %@. Prices aren’t listed there: add them so costs and the monthly limit work.</source>
        <translation>
            <numerusform>Ditemukan %ld model di %@. Harganya tidak tercantum di sana: tambahkan agar biaya dan batas bulanan berfungsi.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Found dates, descriptions and amounts in %2$ld of %1$ld rows</source>
        <translation>
            <numerusform>Tanggal, deskripsi, dan jumlah ditemukan di %2$ld dari %1$ld baris</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Not listed: %ld holdings valued at cost (%@).</source>
        <translation>
            <numerusform>Tidak dicantumkan: %ld aset investasi dinilai pada harga perolehan (%@).</numerusform>
        </translation>
    </message>
    <message>
        <source>Settings sections</source>
        <translation>Bagian pengaturan</translation>
    </message>
    <message>
        <source>Discard your changes?</source>
        <translation>Buang perubahan Anda?</translation>
    </message>
    <message>
        <source>What you typed hasn’t been saved.</source>
        <translation>Yang Anda ketik belum disimpan.</translation>
    </message>
    <message>
        <source>Type the payment terms as a whole number of days.</source>
        <translation>Ketik termin pembayaran sebagai bilangan bulat hari.</translation>
    </message>
    <message>
        <source>%@ fixes the separators for all its invoices, so this %@ quote is written %@, not %@.</source>
        <translation>%@ menetapkan pemisah untuk semua fakturnya, jadi penawaran %@ ini ditulis %@, bukan %@.</translation>
    </message>
    <message>
        <source>This quote is in %@ and %@, so amounts are written %@.</source>
        <translation>Penawaran ini dalam %@ dan %@, jadi jumlah ditulis %@.</translation>
    </message>
    <message>
        <source>Rate [exchange]</source>
        <translation>Kurs</translation>
    </message>
    <message>
        <source>Nothing was held to sell then. Is a buy missing from the file?</source>
        <translation>Saat itu tidak ada yang dimiliki untuk dijual. Apakah ada pembelian yang hilang dari file?</translation>
    </message>
    <message>
        <source>Nothing held to sell on this date</source>
        <translation>Tidak ada yang dimiliki untuk dijual pada tanggal ini</translation>
    </message>
    <message>
        <source>Could not read the details of the file “%@”: %@.</source>
        <translation>Tidak dapat membaca rincian file “%@”: %@.</translation>
    </message>
    <message>
        <source>Could not read the file “%@”: %@.</source>
        <translation>Tidak dapat membaca file “%@”: %@.</translation>
    </message>
    <message>
        <source>Could not write the file “%@”: %@.</source>
        <translation>Tidak dapat menulis file “%@”: %@.</translation>
    </message>
    <message>
        <source>a part of its path is a file, not a folder</source>
        <translation>sebagian jalurnya adalah file, bukan folder</translation>
    </message>
    <message>
        <source>another program changed it while it was being read. Try again</source>
        <translation>program lain mengubahnya saat sedang dibaca. Coba lagi</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>itu adalah folder</translation>
    </message>
    <message>
        <source>it is a folder, a pipe or a device, not a file, so it was not read</source>
        <translation>itu adalah folder, pipe, atau perangkat, bukan file, jadi tidak dibaca</translation>
    </message>
    <message>
        <source>it is larger than this program can read</source>
        <translation>ukurannya lebih besar dari yang dapat dibaca program ini</translation>
    </message>
    <message>
        <source>no space is left on the disk</source>
        <translation>tidak ada ruang tersisa di disk</translation>
    </message>
    <message>
        <source>no such file or folder</source>
        <translation>file atau folder itu tidak ada</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>izin ditolak</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>disk hanya dapat dibaca</translation>
    </message>
    <message>
        <source>Connected, but the model can’t use tools</source>
        <translation>Terhubung, tetapi model tidak bisa memakai alat</translation>
    </message>
    <message>
        <source>Only this report’s figures and period, sent to %@. No tools, no other data from your books.</source>
        <translation>Hanya angka dan periode laporan ini, dikirim ke %@. Tanpa alat, tanpa data lain dari pembukuan Anda.</translation>
    </message>
    <message numerus="yes">
        <source>Connected · tools work · %ld models found</source>
        <translation>
            <numerusform>Terhubung · alat berfungsi · %ld model ditemukan</numerusform>
        </translation>
    </message>
    <message>
        <source>turn on its lock</source>
        <translation>mengaktifkan kuncinya</translation>
    </message>
    <message>
        <source>Tax deadline · %@ · filed</source>
        <translation>Tenggat pajak · %@ · dilaporkan</translation>
    </message>
    <message>
        <source>Tax deadline · %@ · paid</source>
        <translation>Tenggat pajak · %@ · dibayar</translation>
    </message>
    <message>
        <source>Tax deadline · %@ · part paid</source>
        <translation>Tenggat pajak · %@ · dibayar sebagian</translation>
    </message>
    <message>
        <source>Tax deadline · %@ · refunded</source>
        <translation>Tenggat pajak · %@ · dikembalikan</translation>
    </message>
    <message>
        <source>Scenario</source>
        <translation>Skenario</translation>
    </message>
    <message>
        <source>Your forecast with “%@” applied, for the next 12 months.</source>
        <translation>Perkiraan Anda dengan “%@” diterapkan, untuk 12 bulan ke depan.</translation>
    </message>
    <message>
        <source>Enter an exchange rate above zero.</source>
        <translation>Masukkan kurs di atas nol.</translation>
    </message>
    <message numerus="yes">
        <source>%ld rows are balance or total lines and will be skipped: %@</source>
        <translation>
            <numerusform>%ld baris adalah baris saldo atau total dan akan dilewati: %@</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld rows are not booked yet and will be skipped: %@</source>
        <translation>
            <numerusform>%ld baris belum dibukukan dan akan dilewati: %@</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld rows have an amount of 0.00 and will be skipped: %@</source>
        <translation>
            <numerusform>%ld baris berjumlah 0,00 dan akan dilewati: %@</numerusform>
        </translation>
    </message>
    <message>
        <source>Bag</source>
        <translation>Tas</translation>
    </message>
    <message>
        <source>Briefcase</source>
        <translation>Tas kerja</translation>
    </message>
    <message>
        <source>Building</source>
        <translation>Gedung</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Kamera</translation>
    </message>
    <message>
        <source>Cup and saucer</source>
        <translation>Cangkir dan tatakan</translation>
    </message>
    <message>
        <source>Delivery truck</source>
        <translation>Truk pengiriman</translation>
    </message>
    <message>
        <source>Globe</source>
        <translation>Bola dunia</translation>
    </message>
    <message>
        <source>Graduation cap</source>
        <translation>Topi wisuda</translation>
    </message>
    <message>
        <source>Heart</source>
        <translation>Hati</translation>
    </message>
    <message>
        <source>Leaf</source>
        <translation>Daun</translation>
    </message>
    <message>
        <source>Lightning bolt</source>
        <translation>Petir</translation>
    </message>
    <message>
        <source>Music note</source>
        <translation>Not musik</translation>
    </message>
    <message>
        <source>Paint palette</source>
        <translation>Palet cat</translation>
    </message>
    <message>
        <source>Paper plane</source>
        <translation>Pesawat kertas</translation>
    </message>
    <message>
        <source>Scissors</source>
        <translation>Gunting</translation>
    </message>
    <message>
        <source>Shop front</source>
        <translation>Etalase toko</translation>
    </message>
    <message>
        <source>Star</source>
        <translation>Bintang</translation>
    </message>
    <message>
        <source>Stethoscope</source>
        <translation>Stetoskop</translation>
    </message>
    <message>
        <source>When the description contains</source>
        <translation>Jika deskripsi memuat</translation>
    </message>
    <message>
        <source>Wrench</source>
        <translation>Kunci pas</translation>
    </message>
    <message>
        <source>Year: %@</source>
        <translation>Tahun: %@</translation>
    </message>
    <message>
        <source>Not imported</source>
        <translation>Tidak diimpor</translation>
    </message>
    <message>
        <source>The statement through %@ is already reconciled. Start a statement that ends after it, or reopen that one.</source>
        <translation>Rekening koran sampai %@ sudah direkonsiliasi. Mulai rekening koran yang berakhir setelahnya, atau buka kembali yang itu.</translation>
    </message>
    <message>
        <source>Changed the reconciliation of %@ to %@</source>
        <translation>Mengubah rekonsiliasi %@ sampai %@</translation>
    </message>
    <message>
        <source>Changed the tax return for %@</source>
        <translation>Mengubah SPT untuk %@</translation>
    </message>
    <message>
        <source>Filed the tax return for %@</source>
        <translation>Melaporkan SPT untuk %@</translation>
    </message>
    <message>
        <source>Finished on</source>
        <translation>Selesai pada</translation>
    </message>
    <message>
        <source>Reconciled %@ to %@</source>
        <translation>Merekonsiliasi %@ sampai %@</translation>
    </message>
    <message>
        <source>Removed the filing of the tax return for %@</source>
        <translation>Menghapus pelaporan SPT untuk %@</translation>
    </message>
    <message>
        <source>Removed the reconciliation of %@ to %@</source>
        <translation>Menghapus rekonsiliasi %@ sampai %@</translation>
    </message>
    <message>
        <source>Reopened the reconciliation of %@ to %@</source>
        <translation>Membuka kembali rekonsiliasi %@ sampai %@</translation>
    </message>
    <message>
        <source>Started reconciling %@ to %@</source>
        <translation>Mulai merekonsiliasi %@ sampai %@</translation>
    </message>
    <message>
        <source>Statement date</source>
        <translation>Tanggal rekening koran</translation>
    </message>
    <message>
        <source>Ticked lines</source>
        <translation>Baris yang dicentang</translation>
    </message>
    <message>
        <source>Ticked lines in the reconciliation of %@ to %@</source>
        <translation>Mencentang baris dalam rekonsiliasi %@ sampai %@</translation>
    </message>
    <message>
        <source>Unticked lines in the reconciliation of %@ to %@</source>
        <translation>Menghapus centang baris dalam rekonsiliasi %@ sampai %@</translation>
    </message>
    <message>
        <source>a bank account</source>
        <translation>sebuah rekening bank</translation>
    </message>
    <message numerus="yes">
        <source>Imported %ld entries from %@</source>
        <translation>
            <numerusform>Mengimpor %ld entri dari %@</numerusform>
        </translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Hitam</translation>
    </message>
    <message>
        <source>Indigo</source>
        <translation>Nila</translation>
    </message>
    <message>
        <source>Light blue</source>
        <translation>Biru muda</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Merah</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Hijau kebiruan</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Putih</translation>
    </message>
    <message>
        <source>A secure connection couldn’t be made: the service’s certificate isn’t trusted on this computer, or something on the network is in the way.</source>
        <translation>Koneksi aman tidak dapat dibuat: sertifikat layanan tidak dipercaya di komputer ini, atau ada sesuatu di jaringan yang menghalangi.</translation>
    </message>
    <message>
        <source>That address isn’t valid. It should start with https:// (or http:// on this computer).</source>
        <translation>Alamat itu tidak valid. Alamat harus diawali https:// (atau http:// di komputer ini).</translation>
    </message>
    <message>
        <source>The connection broke off before the service answered. Check this computer’s internet connection, then try again.</source>
        <translation>Koneksi terputus sebelum layanan menjawab. Periksa koneksi internet komputer ini, lalu coba lagi.</translation>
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
        <translation>Pertumbuhan</translation>
    </message>
    <message>
        <source>Operations</source>
        <translation>Operasional</translation>
    </message>
    <message>
        <source>People</source>
        <translation>Karyawan</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Hasil</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Berkas</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Sunting</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Tampilan</translation>
    </message>
    <message>
        <source>&amp;Workspace</source>
        <translation>&amp;Ruang kerja</translation>
    </message>
    <message>
        <source>&amp;Agent</source>
        <translation>&amp;Agen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Bant&amp;uan</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Pesan</translation>
    </message>
    <message>
        <source>%@ can connect this time. Ask it to try again.</source>
        <translation>%@ dapat terhubung kali ini. Minta untuk mencoba lagi.</translation>
    </message>
    <message>
        <source>Allow this connection</source>
        <translation>Izinkan koneksi ini</translation>
    </message>
    <message>
        <source>Can’t be recognised</source>
        <translation>Tidak dapat dikenali</translation>
    </message>
    <message>
        <source>Kelvo can’t tell which program this is, so it can’t remember your answer. Allow it only if you just started it yourself.</source>
        <translation>Kelvo tidak dapat mengetahui program apa ini, jadi tidak dapat mengingat jawaban Anda. Izinkan hanya jika Anda baru saja menjalankannya sendiri.</translation>
    </message>
    <message>
        <source>Run by</source>
        <translation>Dijalankan oleh</translation>
    </message>
    <message>
        <source>This program changed since you allowed it. Allow it only if you just updated it.</source>
        <translation>Program ini telah berubah sejak Anda mengizinkannya. Izinkan hanya jika Anda baru saja memperbaruinya.</translation>
    </message>
    <message>
        <source>Return %@ to draft?</source>
        <translation>Kembalikan %@ ke draf?</translation>
    </message>
    <message>
        <source>Undoing makes it a draft again, so it no longer counts in the books. To keep a trace, void it instead.</source>
        <translation>Mengurungkan menjadikannya draf lagi, sehingga tidak lagi dihitung dalam pembukuan. Untuk menyimpan jejak, batalkan saja.</translation>
    </message>
    <message>
        <source>Return to draft</source>
        <translation>Kembalikan ke draf</translation>
    </message>
    <message>
        <source>Issued credit note %@ on %@</source>
        <translation>Menerbitkan nota kredit %@ atas %@</translation>
    </message>
    <message>
        <source>Issued credit note %@</source>
        <translation>Menerbitkan nota kredit %@</translation>
    </message>
    <message>
        <source>Finished on %@</source>
        <translation>Selesai pada %@</translation>
    </message>
    <message>
        <source>Already held</source>
        <translation>Sudah dimiliki</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Pemecahan</translation>
    </message>
    <message>
        <source>Revaluation</source>
        <translation>Penilaian ulang</translation>
    </message>
    <message>
        <source>Pick an end date after %@</source>
        <translation>Pilih tanggal akhir setelah %@</translation>
    </message>
    <message numerus="yes">
        <source>%ld ticked by you</source>
        <translation>
            <numerusform>%ld dicentang oleh Anda</numerusform>
        </translation>
    </message>
    <message>
        <source>Scale: %@</source>
        <translation>Skala: %@</translation>
    </message>
    <message>
        <source>Your answer holds for this connection only. Kelvo asks again the next time this program connects.</source>
        <translation>Jawaban Anda hanya berlaku untuk koneksi ini. Kelvo akan bertanya lagi saat program ini terhubung berikutnya.</translation>
    </message>
    <message>
        <source>Another line asks for a rule for “%@” with %@. Only this one is saved.</source>
        <translation>Baris lain meminta aturan untuk “%@” dengan %@. Hanya yang ini yang disimpan.</translation>
    </message>
    <message>
        <source>Include [statement line]</source>
        <translation>Sertakan</translation>
    </message>
    <message>
        <source>The rule for “%@” is saved from another line, with %@. Tick this one to save it instead.</source>
        <translation>Aturan untuk “%@” disimpan dari baris lain, dengan %@. Centang yang ini untuk menyimpannya sebagai gantinya.</translation>
    </message>
    <message>
        <source>Your rules already have “%@”, with %@. It stays as it is.</source>
        <translation>Aturan Anda sudah memuat “%@”, dengan %@. Aturan itu tetap seperti adanya.</translation>
    </message>
    <message>
        <source>%@ stopped answering at %@ before it replied. Check that it’s still running, then try again.</source>
        <translation>%1$@ berhenti menjawab di %2$@ sebelum membalas. Pastikan masih berjalan, lalu coba lagi.</translation>
    </message>
    <message>
        <source>Nothing answers at %@. Check that %@ is running and its server is started, then try again.</source>
        <translation>Tidak ada yang menjawab di %1$@. Pastikan %2$@ berjalan dan servernya sudah dimulai, lalu coba lagi.</translation>
    </message>
    <message>
        <source>Another program changed “%@”, and it no longer holds books.</source>
        <translation>Program lain mengubah “%@”, dan file itu tidak lagi berisi pembukuan.</translation>
    </message>
    <message>
        <source>Another program keeps changing “%@”. Try again in a moment.</source>
        <translation>Program lain terus mengubah “%@”. Coba lagi sebentar lagi.</translation>
    </message>
    <message>
        <source>Another program put other books in “%@”.</source>
        <translation>Program lain menaruh pembukuan lain di “%@”.</translation>
    </message>
    <message>
        <source>Recorded a payment on the tax return for %@</source>
        <translation>Mencatat pembayaran pada SPT untuk %@</translation>
    </message>
    <message>
        <source>Recorded a refund on the tax return for %@</source>
        <translation>Mencatat pengembalian pada SPT untuk %@</translation>
    </message>
    <message>
        <source>Reconciliation of %@ to %@</source>
        <translation>Rekonsiliasi %@ sampai %@</translation>
    </message>
    <message>
        <source>the reconciliation of %@ to %@</source>
        <translation>rekonsiliasi %@ sampai %@</translation>
    </message>
    <message>
        <source>Tax return for %@</source>
        <translation>SPT untuk %@</translation>
    </message>
    <message>
        <source>the tax return for %@</source>
        <translation>SPT untuk %@</translation>
    </message>
    <message>
        <source>Budget for %@</source>
        <translation>Anggaran untuk %@</translation>
    </message>
    <message>
        <source>%@ credited of %@</source>
        <translation>%@ dikreditkan dari %@</translation>
    </message>
    <message>
        <source>%@ received and %@ credited of %@</source>
        <translation>%@ diterima dan %@ dikreditkan dari %@</translation>
    </message>
    <message>
        <source>%@ paid and %@ credited of %@</source>
        <translation>%@ dibayar dan %@ dikreditkan dari %@</translation>
    </message>
    <message>
        <source>Part credited</source>
        <translation>Dikreditkan sebagian</translation>
    </message>
    <message>
        <source>Months: %@</source>
        <translation>Bulan: %@</translation>
    </message>
    <message>
        <source>current step</source>
        <translation>langkah saat ini</translation>
    </message>
    <message>
        <source>to come</source>
        <translation>belum</translation>
    </message>
    <message>
        <source>next</source>
        <translation>berikutnya</translation>
    </message>
    <message>
        <source>Paid %@ [money in]</source>
        <translation>Lunas %@</translation>
    </message>
    <message>
        <source>Paid [invoices tab]</source>
        <translation>Lunas</translation>
    </message>
    <message>
        <source>Paid [money in]</source>
        <translation>Lunas</translation>
    </message>
    <message>
        <source>Paid in full [money in]</source>
        <translation>Lunas</translation>
    </message>
    <message>
        <source>Paid in full on %@ [money in]</source>
        <translation>Lunas pada %@</translation>
    </message>
    <message>
        <source>Paid last 30 days [money in]</source>
        <translation>Diterima 30 hari terakhir</translation>
    </message>
    <message>
        <source>Part paid [money in]</source>
        <translation>Diterima sebagian</translation>
    </message>
    <message>
        <source>Record payment [money in]</source>
        <translation>Catat penerimaan</translation>
    </message>
    <message>
        <source>Record payment… [money in]</source>
        <translation>Catat penerimaan…</translation>
    </message>
    <message>
        <source>Recorded a payment on %@ [money in]</source>
        <translation>Mencatat penerimaan pembayaran pada %@</translation>
    </message>
    <message>
        <source>Sales [holdings sold]</source>
        <translation>Penjualan</translation>
    </message>
    <message>
        <source>Sales tax [tax style]</source>
        <translation>Pajak penjualan</translation>
    </message>
    <message>
        <source>Unpaid [invoices tab]</source>
        <translation>Belum dibayar</translation>
    </message>
    <message>
        <source>Left after this payment [money in]</source>
        <translation>Sisa setelah penerimaan ini</translation>
    </message>
    <message>
        <source>Marks %@ paid [money in]</source>
        <translation>Menandai %@ lunas</translation>
    </message>
    <message>
        <source>No payments yet [money in]</source>
        <translation>Belum ada penerimaan</translation>
    </message>
    <message>
        <source>Payments [money in]</source>
        <translation>Penerimaan</translation>
    </message>
    <message>
        <source>Payments and credits [money in]</source>
        <translation>Penerimaan dan kredit</translation>
    </message>
    <message>
        <source>This payment [money in]</source>
        <translation>Penerimaan ini</translation>
    </message>
    <message>
        <source>paid in full [money in]</source>
        <translation>lunas</translation>
    </message>
    <message>
        <source>Input price · %@</source>
        <translation>Harga input · %@</translation>
    </message>
    <message>
        <source>Model name</source>
        <translation>Nama model</translation>
    </message>
    <message>
        <source>Output price · %@</source>
        <translation>Harga output · %@</translation>
    </message>
    <message>
        <source>Investment income</source>
        <translation>Pendapatan investasi</translation>
    </message>
    <message>
        <source>Opening balance equity</source>
        <translation>Ekuitas saldo awal</translation>
    </message>
    <message>
        <source>Realized gains and losses</source>
        <translation>Laba/rugi terealisasi</translation>
    </message>
    <message>
        <source>Tax withheld on investment income</source>
        <translation>Pajak dipotong atas pendapatan investasi</translation>
    </message>
    <message>
        <source>Unrealized gains and losses</source>
        <translation>Laba/rugi belum terealisasi</translation>
    </message>
    <message>
        <source>Value [worth]</source>
        <translation>Nilai</translation>
    </message>
    <message>
        <source>These books can only be read here: Kelvo can’t save in their folder. To change them, export a copy to a folder you can write to and open the copy.</source>
        <translation>Pembukuan ini hanya dapat dibaca di sini: Kelvo tidak dapat menyimpan di foldernya. Untuk mengubahnya, ekspor salinan ke folder yang dapat Anda tulisi, lalu buka salinan itu.</translation>
    </message>
    <message>
        <source>Adjustments</source>
        <translation>Penyesuaian</translation>
    </message>
    <message>
        <source>Alerts</source>
        <translation>Peringatan</translation>
    </message>
    <message>
        <source>Attached file</source>
        <translation>Berkas terlampir</translation>
    </message>
    <message>
        <source>Attached to</source>
        <translation>Dilampirkan pada</translation>
    </message>
    <message>
        <source>Bill numbers</source>
        <translation>Nomor tagihan pembelian</translation>
    </message>
    <message>
        <source>Closing screen shown</source>
        <translation>Layar penutup ditampilkan</translation>
    </message>
    <message>
        <source>Converted to</source>
        <translation>Diubah menjadi</translation>
    </message>
    <message>
        <source>Count from the start</source>
        <translation>Hitung dari awal</translation>
    </message>
    <message>
        <source>Deadline</source>
        <translation>Tenggat</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Arah</translation>
    </message>
    <message>
        <source>Done by</source>
        <translation>Diselesaikan oleh</translation>
    </message>
    <message>
        <source>Drafted by</source>
        <translation>Disusun oleh</translation>
    </message>
    <message>
        <source>Drafted on</source>
        <translation>Disusun pada</translation>
    </message>
    <message>
        <source>Entry numbers</source>
        <translation>Nomor jurnal</translation>
    </message>
    <message>
        <source>Exchange rate</source>
        <translation>Kurs</translation>
    </message>
    <message>
        <source>Files handed over</source>
        <translation>Berkas yang diserahkan</translation>
    </message>
    <message>
        <source>Filing schedule</source>
        <translation>Jadwal pelaporan</translation>
    </message>
    <message>
        <source>Income tax paid</source>
        <translation>Pajak penghasilan yang dibayar</translation>
    </message>
    <message>
        <source>Income type</source>
        <translation>Jenis pendapatan</translation>
    </message>
    <message>
        <source>Interest rate</source>
        <translation>Suku bunga</translation>
    </message>
    <message>
        <source>Investment income account</source>
        <translation>Akun pendapatan investasi</translation>
    </message>
    <message>
        <source>Invoice numbers</source>
        <translation>Nomor faktur</translation>
    </message>
    <message>
        <source>Linked to an entry</source>
        <translation>Tertaut ke jurnal</translation>
    </message>
    <message>
        <source>Made through</source>
        <translation>Dibuat hingga</translation>
    </message>
    <message>
        <source>Marked done</source>
        <translation>Ditandai selesai</translation>
    </message>
    <message>
        <source>Number of times</source>
        <translation>Jumlah kali</translation>
    </message>
    <message>
        <source>Prepared by</source>
        <translation>Disiapkan oleh</translation>
    </message>
    <message>
        <source>Prices</source>
        <translation>Harga</translation>
    </message>
    <message>
        <source>Quote status</source>
        <translation>Status penawaran</translation>
    </message>
    <message>
        <source>Realized gains account</source>
        <translation>Akun laba/rugi terealisasi</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Laporan</translation>
    </message>
    <message>
        <source>Setup checklist</source>
        <translation>Daftar periksa penyiapan</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Ukuran</translation>
    </message>
    <message>
        <source>Start again each year from</source>
        <translation>Mulai ulang setiap tahun sejak</translation>
    </message>
    <message>
        <source>Start date</source>
        <translation>Tanggal mulai</translation>
    </message>
    <message>
        <source>Starting value</source>
        <translation>Nilai awal</translation>
    </message>
    <message>
        <source>Statement file</source>
        <translation>Berkas laporan rekening</translation>
    </message>
    <message>
        <source>Tax account</source>
        <translation>Akun pajak</translation>
    </message>
    <message>
        <source>Tax rate</source>
        <translation>Tarif pajak</translation>
    </message>
    <message>
        <source>Times used</source>
        <translation>Jumlah pemakaian</translation>
    </message>
    <message>
        <source>Unmatched statement lines</source>
        <translation>Baris rekening koran yang tidak cocok</translation>
    </message>
    <message>
        <source>Unrealized gains account</source>
        <translation>Akun laba/rugi belum terealisasi</translation>
    </message>
    <message>
        <source>Value at the start</source>
        <translation>Nilai di awal</translation>
    </message>
    <message>
        <source>Value changes</source>
        <translation>Perubahan nilai</translation>
    </message>
    <message>
        <source>Withheld tax account</source>
        <translation>Akun pajak yang dipotong</translation>
    </message>
    <message>
        <source>Bought %@ · %@</source>
        <translation>Membeli %@ · %@</translation>
    </message>
    <message>
        <source>Changed a trade of %@</source>
        <translation>Mengubah transaksi %@</translation>
    </message>
    <message>
        <source>Recorded %@ held at the start · %@</source>
        <translation>Mencatat %@ yang dimiliki di awal · %@</translation>
    </message>
    <message>
        <source>Recorded %@ in the reconciliation of %@ to %@</source>
        <translation>Mencatat %@ dalam rekonsiliasi %@ sampai %@</translation>
    </message>
    <message>
        <source>Recorded a fee on %@</source>
        <translation>Mencatat biaya atas %@</translation>
    </message>
    <message>
        <source>Recorded a split of %@</source>
        <translation>Mencatat pemecahan %@</translation>
    </message>
    <message>
        <source>Recorded income from %@</source>
        <translation>Mencatat pendapatan dari %@</translation>
    </message>
    <message>
        <source>Removed a trade of %@</source>
        <translation>Menghapus transaksi %@</translation>
    </message>
    <message>
        <source>Sold %@ · %@</source>
        <translation>Menjual %@ · %@</translation>
    </message>
    <message>
        <source>a holding</source>
        <translation>aset investasi</translation>
    </message>
    <message numerus="yes">
        <source>Made %ld from recurring items</source>
        <translation>
            <numerusform>Membuat %ld dari item berulang</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Made %ld from the recurring item “%@”</source>
        <translation>
            <numerusform>Membuat %ld dari item berulang “%@”</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Recorded %ld entries in the reconciliation of %@ to %@</source>
        <translation>
            <numerusform>Mencatat %ld jurnal dalam rekonsiliasi %@ sampai %@</numerusform>
        </translation>
    </message>
    <message>
        <source>%@ %@ per %@</source>
        <translation>%@ %@ per %@</translation>
    </message>
    <message>
        <source>From [month]</source>
        <translation>Mulai</translation>
    </message>
    <message>
        <source>Into [import]</source>
        <translation>Ke</translation>
    </message>
    <message>
        <source>Total %@ [group]</source>
        <translation>Total %@</translation>
    </message>
    <message>
        <source>Change [difference]</source>
        <translation>Perubahan</translation>
    </message>
    <message>
        <source>Redid: %@</source>
        <translation>Mengulangi: %@</translation>
    </message>
    <message>
        <source>Other expenses [account group]</source>
        <translation>Beban di luar usaha</translation>
    </message>
    <message>
        <source>Other income [account group]</source>
        <translation>Pendapatan di luar usaha</translation>
    </message>
    <message>
        <source>Added %@ [revaluation]</source>
        <translation>Menambahkan %@</translation>
    </message>
    <message>
        <source>Changed %@ [accounts used by invoices and bills]</source>
        <translation>Mengubah %@</translation>
    </message>
    <message>
        <source>Changed %@ [business details]</source>
        <translation>Mengubah %@</translation>
    </message>
    <message>
        <source>Changed %@ [closing date]</source>
        <translation>Mengubah %@</translation>
    </message>
    <message>
        <source>Changed %@ [exchange rates]</source>
        <translation>Mengubah %@</translation>
    </message>
    <message>
        <source>Changed %@ [investment settings]</source>
        <translation>Mengubah %@</translation>
    </message>
    <message>
        <source>Changed %@ [numbering]</source>
        <translation>Mengubah %@</translation>
    </message>
    <message>
        <source>Changed %@ [revaluation]</source>
        <translation>Mengubah %@</translation>
    </message>
    <message>
        <source>Changed %@ [setup checklist]</source>
        <translation>Mengubah %@</translation>
    </message>
    <message>
        <source>Changed %@ [statement layouts]</source>
        <translation>Mengubah %@</translation>
    </message>
    <message>
        <source>Changed %@ [tax settings]</source>
        <translation>Mengubah %@</translation>
    </message>
    <message>
        <source>Changed %@ [trade file layouts]</source>
        <translation>Mengubah %@</translation>
    </message>
    <message>
        <source>Changed %@ [workspace name]</source>
        <translation>Mengubah %@</translation>
    </message>
    <message>
        <source>Removed %@ [revaluation]</source>
        <translation>Menghapus %@</translation>
    </message>
    <message>
        <source>Undone [a change]</source>
        <translation>Diurungkan</translation>
    </message>
    <message>
        <source>%@ owed [a tax]</source>
        <translation>%@ terutang</translation>
    </message>
    <message>
        <source>%@ statement</source>
        <translation>Rekening koran dari %@</translation>
    </message>
    <message>
        <source>The books file “%@” can only be read here: Kelvo may not write in its folder (a read-only disk or share, or a folder without write permission), so changes to these books can’t be saved. To change them, copy the file to a folder you can write to and open the copy.</source>
        <translation>File pembukuan “%@” hanya dapat dibaca di sini: Kelvo tidak boleh menulis di foldernya (disk atau folder berbagi hanya-baca, atau folder tanpa izin tulis), jadi perubahan pada pembukuan ini tidak dapat disimpan. Untuk mengubahnya, salin file ke folder yang dapat Anda tulisi, lalu buka salinan itu.</translation>
    </message>
    <message>
        <source>The books file “%@” is in use by another program. Nothing was read or written; try again in a moment.</source>
        <translation>File pembukuan “%@” sedang dipakai program lain. Tidak ada yang dibaca atau ditulis; coba lagi sebentar lagi.</translation>
    </message>
    <message>
        <source>The books file “%@” was changed by another program since Kelvo last read it. Your edits were not saved over those changes; open the file again to see them.</source>
        <translation>File pembukuan “%@” diubah oleh program lain sejak terakhir dibaca Kelvo. Perubahan Anda tidak disimpan menimpa perubahan itu; buka file lagi untuk melihatnya.</translation>
    </message>
    <message>
        <source>These books can only be read here</source>
        <translation>Pembukuan ini hanya dapat dibaca di sini</translation>
    </message>
    <message>
        <source>These books were saved by a newer version of Kelvo. Update Kelvo to open them; nothing in the file was changed.</source>
        <translation>Pembukuan ini disimpan oleh versi Kelvo yang lebih baru. Perbarui Kelvo untuk membukanya; tidak ada yang diubah di file.</translation>
    </message>
    <message>
        <source>Income [investment income]</source>
        <translation>Pendapatan</translation>
    </message>
    <message>
        <source>Total income [investment income]</source>
        <translation>Total pendapatan</translation>
    </message>
    <message>
        <source>A quantity such as %@ could be decimals or thousands, and no other number in the file shows which: those rows are left out.</source>
        <translation>Jumlah seperti %@ bisa berarti desimal atau ribuan, dan tidak ada angka lain di file yang menunjukkan yang mana: baris tersebut tidak diimpor.</translation>
    </message>
    <message>
        <source>The books file “%@” can only be read here: the file is marked read-only, so changes to these books can’t be saved. To change them, allow writing to the file, or copy it to a folder you can write to and open the copy.</source>
        <translation>File pembukuan “%@” hanya dapat dibaca di sini: file ini ditandai hanya-baca, jadi perubahan pada pembukuan ini tidak dapat disimpan. Untuk mengubahnya, izinkan penulisan ke file, atau salin file ke folder yang dapat Anda tulisi, lalu buka salinan itu.</translation>
    </message>
    <message>
        <source>These books can only be read here: their file is marked read-only, so Kelvo can’t save it. To change them, export a copy and open the copy.</source>
        <translation>Pembukuan ini hanya dapat dibaca di sini: file-nya ditandai hanya-baca, jadi Kelvo tidak dapat menyimpannya. Untuk mengubahnya, ekspor salinan, lalu buka salinan itu.</translation>
    </message>
    <message>
        <source>Kelvo’s own settings, kept on this computer. Books have settings of their own, shown once they are open.</source>
        <translation>Pengaturan Kelvo sendiri, disimpan di komputer ini. Pembukuan punya pengaturannya sendiri, yang tampil begitu pembukuan dibuka.</translation>
    </message>
    <message>
        <source>Copy address</source>
        <translation>Salin alamat</translation>
    </message>
    <message>
        <source>Copy text</source>
        <translation>Salin teks</translation>
    </message>
    <message>
        <source>Couldn’t open a mail program</source>
        <translation>Tidak dapat membuka program email</translation>
    </message>
    <message>
        <source>No program on this computer opens email links. Write to %@ from the mail program you use, with this text:</source>
        <translation>Tidak ada program di komputer ini yang membuka tautan email. Tulis ke %@ dari program email yang Anda gunakan, dengan teks ini:</translation>
    </message>
    <message>
        <source>No program on this computer opens email links. Write to %@ from the mail program you use.</source>
        <translation>Tidak ada program di komputer ini yang membuka tautan email. Tulis ke %@ dari program email yang Anda gunakan.</translation>
    </message>
    <message>
        <source>Issued as %@: %@ was taken meanwhile.</source>
        <translation>Diterbitkan sebagai %@: %@ sudah terpakai sementara itu.</translation>
    </message>
    <message numerus="yes">
        <source>%ld open [money in]</source>
        <translation>
            <numerusform>%ld terbuka</numerusform>
        </translation>
    </message>
    <message>
        <source>%@ at %@ [price]</source>
        <translation>%@ pada %@</translation>
    </message>
    <message>
        <source>Copy all</source>
        <translation>Salin semua</translation>
    </message>
    <message>
        <source>Only voided entries match “%@” on any date. They stay visible, crossed out, and don’t count in totals or balances.</source>
        <translation>Hanya entri yang dibatalkan yang cocok dengan “%@” di tanggal mana pun. Entri itu tetap terlihat, dicoret, dan tidak dihitung dalam total atau saldo.</translation>
    </message>
    <message numerus="yes">
        <source>No program on this computer opens email links. Write these %ld emails from the mail program you use; “Copy all” gives each address with its text:</source>
        <translation>
            <numerusform>Tidak ada program di komputer ini yang membuka tautan email. Tulis %ld email ini dari program email yang Anda gunakan; “Salin semua” memberikan setiap alamat beserta teksnya:</numerusform>
        </translation>
    </message>
    <message>
        <source>Open or start books first</source>
        <translation>Buka atau mulai pembukuan terlebih dahulu</translation>
    </message>
    <message numerus="yes">
        <source>%1$ld voided entries match “%2$@”. They don’t count in balances and stay visible, crossed out, in Transactions (Show voided).</source>
        <translation>
            <numerusform>%1$ld entri yang dibatalkan cocok dengan “%2$@”. Entri itu tidak dihitung dalam saldo dan tetap terlihat, dicoret, di Transaksi (Tampilkan yang dibatalkan).</numerusform>
        </translation>
    </message>
    <message>
        <source>Liabilities + equity</source>
        <translation>Liabilitas + ekuitas</translation>
    </message>
    <message>
        <source>%@ · %@ · %@ (%@) reached %@ without a return, so it settled the oldest refund due on that account: %@ · %@.</source>
        <translation>%@ · %@ · %@ (%@) masuk ke %@ tanpa SPT, jadi melunasi pengembalian terutang tertua di akun itu: %@ · %@.</translation>
    </message>
    <message>
        <source>It’s in History, refunded.</source>
        <translation>Sudah ada di Riwayat, dikembalikan.</translation>
    </message>
    <message>
        <source>It’s part refunded now.</source>
        <translation>Sekarang sudah dikembalikan sebagian.</translation>
    </message>
    <message>
        <source>This refund reached %@ without a return, so Kelvo applied it to the oldest refund due on that account.</source>
        <translation>Pengembalian ini masuk ke %@ tanpa SPT, jadi Kelvo menerapkannya ke pengembalian terutang tertua di akun itu.</translation>
    </message>
    <message>
        <source>Paid out as %@</source>
        <translation>Dibayar sebagai %@</translation>
    </message>
    <message>
        <source>Received as %@</source>
        <translation>Diterima sebagai %@</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Perbesar</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Perkecil</translation>
    </message>
    <message>
        <source>Exported “%@”</source>
        <translation>“%@” diekspor</translation>
    </message>
    <message>
        <source>A line’s discount must be a percentage up to 100% or an amount off the line to save.</source>
        <translation>Diskon baris harus berupa persentase hingga 100% atau jumlah potongan dari baris untuk menyimpan.</translation>
    </message>
    <message numerus="yes">
        <source>%2$@ has %1$ld invoices, quotes or repeating invoices. Deleting it would change how they print, so only you can delete it, in Settings → Brands.</source>
        <translation>
            <numerusform>%2$@ dipakai di %1$ld faktur, penawaran, atau faktur berulang. Menghapusnya akan mengubah cara dokumen tersebut dicetak, jadi hanya Anda yang dapat menghapusnya, di Pengaturan → Merek.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld recurring items and no operating cost this month.</source>
        <translation>
            <numerusform>%ld item berulang dan tidak ada beban operasional bulan ini.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld recurring items cover %@ of %@’s operating cost.</source>
        <translation>
            <numerusform>%ld item berulang menutupi %@ beban operasional %@.</numerusform>
        </translation>
    </message>
    <message>
        <source>Type %@</source>
        <translation>Ketik angka seperti %@</translation>
    </message>
    <message>
        <source>Type %@ or %@</source>
        <translation>Ketik %@ atau %@</translation>
    </message>
    <message>
        <source>since %@ [a month]</source>
        <translation>sejak %@</translation>
    </message>
    <message numerus="yes">
        <source>%2$ld of %1$ld entries [transactions]</source>
        <translation>
            <numerusform>%2$ld dari %1$ld transaksi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld entries [transactions]</source>
        <translation>
            <numerusform>%ld transaksi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld voided entries [transactions]</source>
        <translation>
            <numerusform>%ld transaksi dibatalkan</numerusform>
        </translation>
    </message>
    <message>
        <source>A later change to these records also changed %@. Undo that change first.</source>
        <translation>Perubahan yang lebih baru pada catatan ini juga mengubah %@. Urungkan perubahan itu terlebih dahulu.</translation>
    </message>
    <message>
        <source>After %@ of discounts</source>
        <translation>Setelah diskon %@</translation>
    </message>
    <message>
        <source>Another program changed “%@” on disk, and it now gives “%@” twice, so one of its values would be lost. Your changes are kept here: save them under another name with Export a Copy.</source>
        <translation>Program lain mengubah “%@” di disk, dan file itu kini memuat “%@” dua kali, sehingga salah satu nilainya akan hilang. Perubahan Anda tetap di sini: simpan dengan nama lain melalui Ekspor Salinan.</translation>
    </message>
    <message>
        <source>Another program changed “%@”, and it now gives “%@” twice.</source>
        <translation>Program lain mengubah “%@”, dan file itu kini memuat “%@” dua kali.</translation>
    </message>
    <message>
        <source>%@ owed [a tax amount]</source>
        <translation>%@ terutang</translation>
    </message>
    <message>
        <source>Credit [the total of a credit note]</source>
        <translation>Nota kredit</translation>
    </message>
    <message>
        <source>DD/MM/YYYY</source>
        <translation>DD/MM/YYYY</translation>
    </message>
    <message>
        <source>MM/DD/YYYY</source>
        <translation>MM/DD/YYYY</translation>
    </message>
    <message>
        <source>YYYY-MM-DD</source>
        <translation>YYYY-MM-DD</translation>
    </message>
    <message>
        <source>Already in your books as a draft · %@</source>
        <translation>Sudah ada di pembukuan Anda sebagai draf · %@</translation>
    </message>
    <message>
        <source>%@ is a quote, which never counts in the books, so there is nothing to void.</source>
        <translation>%@ adalah penawaran, yang tidak pernah dicatat di pembukuan, jadi tidak ada yang perlu dibatalkan.</translation>
    </message>
    <message>
        <source>%@. Set to Ask first, which counts as Off: a read can’t wait for your approval, so agents read nothing until you choose Allow.</source>
        <translation>%@. Diatur ke Tanya dulu, yang dihitung sebagai Mati: membaca tidak bisa menunggu persetujuan Anda, jadi agen tidak membaca apa pun sampai Anda memilih Izinkan.</translation>
    </message>
    <message>
        <source>Draft credit note</source>
        <translation>Draf nota kredit</translation>
    </message>
    <message>
        <source>Draft vendor credit</source>
        <translation>Draf nota kredit pemasok</translation>
    </message>
    <message>
        <source>No longer in the books</source>
        <translation>Tidak lagi ada di pembukuan</translation>
    </message>
    <message>
        <source>The draft isn’t issued. Delete it instead.</source>
        <translation>Draf belum diterbitkan. Hapus saja drafnya.</translation>
    </message>
    <message>
        <source>a document no longer in the books</source>
        <translation>dokumen yang tidak lagi ada di pembukuan</translation>
    </message>
    <message>
        <source>an entry no longer in the books</source>
        <translation>jurnal yang tidak lagi ada di pembukuan</translation>
    </message>
    <message>
        <source>bill from %@</source>
        <translation>tagihan pembelian dari %@</translation>
    </message>
    <message>
        <source>credit note</source>
        <translation>nota kredit</translation>
    </message>
    <message>
        <source>credit note for %@</source>
        <translation>nota kredit untuk %@</translation>
    </message>
    <message>
        <source>entry</source>
        <translation>jurnal</translation>
    </message>
    <message>
        <source>invoice</source>
        <translation>faktur</translation>
    </message>
    <message>
        <source>invoice for %@</source>
        <translation>faktur untuk %@</translation>
    </message>
    <message>
        <source>quote</source>
        <translation>penawaran</translation>
    </message>
    <message>
        <source>quote for %@</source>
        <translation>penawaran untuk %@</translation>
    </message>
    <message>
        <source>vendor credit</source>
        <translation>nota kredit pemasok</translation>
    </message>
    <message>
        <source>vendor credit from %@</source>
        <translation>nota kredit pemasok dari %@</translation>
    </message>
    <message numerus="yes">
        <source>%ld rows can’t be read as trades and are left out: rows %@.</source>
        <translation>
            <numerusform>%ld baris tidak dapat dibaca sebagai transaksi dan tidak diikutkan: baris %@.</numerusform>
        </translation>
    </message>
    <message>
        <source>Another program changed “%@” on disk, and it now gives “%@”, a key written in other letter case or with hidden marks, so its value would be lost. Your changes are kept here: save them under another name with Export a Copy.</source>
        <translation>Program lain mengubah “%@” di disk, dan file itu kini memuat “%@”, kunci yang ditulis dengan huruf besar-kecil lain atau dengan tanda tersembunyi, sehingga nilainya akan hilang. Perubahan Anda tetap di sini: simpan dengan nama lain melalui Ekspor Salinan.</translation>
    </message>
    <message>
        <source>Another program changed “%@”, and it now gives “%@”, a key written in other letter case or with hidden marks.</source>
        <translation>Program lain mengubah “%@”, dan file itu kini memuat “%@”, kunci yang ditulis dengan huruf besar-kecil lain atau dengan tanda tersembunyi.</translation>
    </message>
    <message>
        <source>Type a whole number</source>
        <translation>Ketik bilangan bulat</translation>
    </message>
</context>
</TS>
